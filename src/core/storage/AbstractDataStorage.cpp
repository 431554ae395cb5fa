/*
 * Logs a mistyped entry once per key for each storage object: inserting the key into the set
 * succeeds only the first time.
 */
#include "core/storage/AbstractDataStorage.h"

#include "core/logging/Logger.h"

void AbstractDataStorage::ReportMistyped(std::string_view key, const std::exception& error) const {
  if (!reported.emplace(key).second) return;
  Logger::Error("DataStorage", "Ignoring {0} in {1}: {2}", key, Path().string(), error.what());
}
