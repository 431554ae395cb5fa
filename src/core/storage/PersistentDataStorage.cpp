#include "core/storage/PersistentDataStorage.h"

void PersistentDataStorage::Store(IDataPersistent& target) { Set(target.Key(), target.GetPersistentData()); }

const AbstractPersistentData* PersistentDataStorage::GetData(std::string_view key) const {
  return (*this)[key].Get<AbstractPersistentData>();
}

std::string PersistentDataStorage::Json() const { return JsonSerializer().Serialize(ToSaveNode(Data())); }
