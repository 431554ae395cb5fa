/*
 * Reads the localizer's default table, so a key that only another table has is not found.
 */
#include "core/config/Keys.h"

#include "core/localisation/Localizer.h"

std::vector<std::string> Keys::All() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : Localizer::Instance().Default().Entries()) keys.push_back(key);
  return keys;
}

bool Keys::Contains(std::string_view key) { return Localizer::Instance().Default().Contains(key); }
