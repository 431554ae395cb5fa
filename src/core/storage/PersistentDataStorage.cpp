#include "core/storage/PersistentDataStorage.h"

#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>
#include <utility>

#include "core/logging/Logger.h"

void PersistentDataStorage::Store(IDataPersistent& target) {
  std::string key = target.Key();
  // One look for the key: a save stores hundreds of these.
  const auto held = Data().lower_bound(key);
  if (held == Data().end() || held->first != key) {
    Data().emplace_hint(held, std::move(key), target.GetPersistentData());
    return;
  }
  if (!held->second.Get<UnknownRecord>()) {
    std::shared_ptr<AbstractPersistentData> record = target.GetPersistentData();
    // A record made anew keeps what a later version saved in the one it replaces.
    const auto* replaced = held->second.Get<AbstractPersistentData>();
    const AbstractPersistentData* made = record.get();
    if (made && replaced && replaced->laterMembers && !made->laterMembers &&
        typeid(*made) == typeid(*replaced)) {
      LaterMembers kept = replaced->laterMembers->OutsideLists();
      if (!kept.Empty()) record->laterMembers = std::make_shared<const LaterMembers>(std::move(kept));
    }
    held->second = std::move(record);
    return;
  }
  // The object plays on from its defaults; its record would be the other version's loss.
  static std::mutex lock;
  static std::set<std::string, std::less<>> told;
  const std::scoped_lock locked(lock);
  if (told.insert(key).second) {
    Logger::Error("DataStorage",
                  "{0} keeps the other version's record: this session's progress for it is not saved", key);
  }
}

const AbstractPersistentData* PersistentDataStorage::GetData(std::string_view key) const {
  return (*this)[key].Get<AbstractPersistentData>();
}

std::string PersistentDataStorage::Json() const { return JsonSerializer().Serialize(ToSaveNode(Data())); }
