#include "core/localisation/T.h"

#include "core/localisation/Localizer.h"

std::string T::_(std::string_view key) {
  const LocaleEntry* entry = Localizer::Instance().Get(key);
  return entry ? entry->data.text : "";
}

std::string T::_D(std::string_view key) {
  const LocaleEntry* entry = Localizer::Instance().Default().Get(key);
  return entry ? entry->data.text : "";
}

engine::Value T::D(std::string_view key) {
  const LocaleEntry* entry = Localizer::Instance().Default().Get(key);
  return entry ? entry->Value() : engine::Value();
}
