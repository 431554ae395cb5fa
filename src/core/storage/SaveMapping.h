#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/formats/SaveNode.h"
#include "engine/reflection/Value.h"

/// An entry of a save that this build does not make into a value: a record of a type that it does not know,
/// or that is no save record, or whose content does not fit its type. It is kept as it was read, everything
/// that it refers to included, so that the next save writes it back for a build that knows it.
struct UnknownRecord {
  SaveNode node;
};

/// What a save of a later version gave a record that this build's type does not have: members of the record,
/// and of the structs and lists that its fields hold. They are kept as they were read, everything that they
/// refer to included, and the next save of the record writes them back after the members that it has. (Where
/// they stood among those would not last: JSON gives members back in the order of their names.)
struct LaterMembers {
  struct InField;
  struct InItem;

  std::vector<SaveNode::Member> members;
  std::vector<InField> fields;
  std::vector<InItem> items;  ///< Of a list, in the order of their indices.

  bool Empty() const { return members.empty() && fields.empty() && items.empty(); }
  const LaterMembers* Field(std::string_view name) const;
  const LaterMembers* Item(std::size_t index) const;
  /// Without those of list items, here and in the fields: a list that its object builds afresh need not hold
  /// the items that were read, nor in their order, and an item's members must not pass to another.
  LaterMembers OutsideLists() const;
};
struct LaterMembers::InField {
  std::string name;
  LaterMembers members;
};
struct LaterMembers::InItem {
  std::size_t index;
  LaterMembers members;
};

/// Throws `SaveFormatError` unless the value is none, a bool, a number, a string, a colour, a vector, a
/// registered save record or an `UnknownRecord`.
SaveNode ToSaveNode(const engine::Value& value);
/// Builds nothing but what `ToSaveNode` accepts, whatever the node names: any other entry becomes an
/// `UnknownRecord`, a value of another primitive kind among them. A record keeps its default for a field that
/// the node lacks or holds as another type, unless that type holds the value just as well, and keeps what it
/// does not have as its `LaterMembers`.
void FromSaveNode(const SaveNode& node, engine::Value& value);
/// As above for each entry, with a line in the log for each entry kept unknown, and one for each field left
/// at its default however many records hold it.
void FromSaveNode(const SaveNode& node, std::map<std::string, engine::Value, std::less<>>& map);

template <class V>
SaveNode ToSaveNode(const std::map<std::string, V, std::less<>>& map) {
  SaveNode::Dictionary dictionary;
  for (const auto& [key, value] : map) dictionary.entries.push_back({key, ToSaveNode(value)});
  return {std::move(dictionary)};
}

template <class V>
void FromSaveNode(const SaveNode& node, std::map<std::string, V, std::less<>>& map) {
  for (const auto& [key, entry] : node.As<SaveNode::Dictionary>().entries) FromSaveNode(entry, map[key]);
}

/// A bool, a number or a text of T's type from a node that holds one of any kind, when T holds it just as
/// well: a byte of 1 is true, an unsigned 5 is an int. Throws `SaveFormatError`, naming both kinds,
/// otherwise.
template <class T>
T PlainIn(const SaveNode& node);

/// As `FromSaveNode`, but throws `SaveFormatError` for what it would keep unknown, and keeps no members.
engine::Value KnownValue(const SaveNode& node);

template <class T>
void FromSaveNode(const SaveNode& node, T& typed) {
  const engine::Value value = KnownValue(node);
  if (!value.Get<T>()) throw SaveFormatError("The save holds another type");
  typed = *value.Get<T>();
}
