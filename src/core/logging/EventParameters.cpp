#include "core/logging/EventParameters.h"

#include <algorithm>

#include "core/device/Utils.h"

void EventParameters::Set(const std::string& key, std::string value) {
  const auto found = std::ranges::find(entries, key, &Entries::value_type::first);
  if (found == entries.end()) {
    entries.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

EventParameters EventParameters::With(const EventParameters& more) const {
  EventParameters all = *this;
  for (const auto& [key, value] : more.entries) all.Set(key, value);
  return all;
}

std::string EventParameters::ToString() const {
  return entries.empty() ? "null" : Utils::ToJsonString(entries);
}
