#include "core/storage/PersistentDataStorage.h"

#include <mutex>
#include <set>

#include "core/logging/Logger.h"

void PersistentDataStorage::Store(IDataPersistent& target) {
  const std::string key = target.Key();
  const auto held = Data().find(key);
  if (held == Data().end() || !held->second.Get<UnknownRecord>()) return Set(key, target.GetPersistentData());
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
