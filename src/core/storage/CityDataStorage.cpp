/*
 * Creates city storages in the document directory, pairing each path with a binary or a JSON
 * serializer, and chooses between the two by the file already there.
 */
#include "core/storage/CityDataStorage.h"

#include "core/storage/FileUtils.h"

std::unique_ptr<CityDataStorage> CityDataStorage::CreateBinaryStorage(const std::string& filename) {
  return std::make_unique<CityDataStorage>(FileUtils::GetDocumentPath(filename),
                                           std::make_unique<BinarySerializer>());
}

std::unique_ptr<CityDataStorage> CityDataStorage::CreateJsonStorage(const std::string& filename) {
  return std::make_unique<CityDataStorage>(FileUtils::GetDocumentPath(filename),
                                           std::make_unique<JsonSerializer>());
}

std::unique_ptr<CityDataStorage> CityDataStorageResolver::Resolve(const std::string& filename, bool useold) {
  if (!useold) return CityDataStorage::CreateBinaryStorage(filename);
  if (SaveFile(FileUtils::GetDocumentPath(filename)).Exists())
    return CityDataStorage::CreateJsonStorage(filename);
  // The suffix keeps the binary file off the name tested above. Saved under the plain name, it
  // would be found at the next call and opened as JSON.
  return CityDataStorage::CreateBinaryStorage(filename + ".dat");
}
