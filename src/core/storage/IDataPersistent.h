#pragma once

#include <memory>
#include <string>

struct LaterMembers;

/// The base of every save record. A record is a plain struct whose registered fields are what is saved:
///
///     types.Class<Data, AbstractPersistentData>("BlockData.Data").Field("lit", &Data::lit);
///
/// A field may be a bool, a number (plain or secured), an enum, a string, a registered struct or a vector of
/// those.
struct AbstractPersistentData {
  virtual ~AbstractPersistentData() = default;

  /// What the save held for this record that its type does not have, as a later version wrote it; none for
  /// a record made anew. It is no field, and is written back with the record.
  std::shared_ptr<const LaterMembers> laterMembers;
};

/// Marks a field that each save works out afresh from the clock, as a time still to run: it is saved, but a
/// change to it alone is no reason to save.
///
///     .Field("remaining", &Data::remaining).With(SaveStamp{})
struct SaveStamp {};

/// Something that keeps one record in a save file.
class IDataPersistent {
public:
  virtual ~IDataPersistent() = default;

  virtual std::string Key() const = 0;
  virtual std::shared_ptr<AbstractPersistentData> GetPersistentData() = 0;
  /// Takes a loaded record, which may be of any kind, as its state.
  virtual void BindPersistentData(const AbstractPersistentData& data) = 0;
};
