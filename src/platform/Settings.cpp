/*
 * Reads a JSON file into a flat map from dotted keys to values, then looks them up by type. Load
 * runs Parse and then Flatten; the typed getters go through Get, so a missing key or a wrong kind
 * is handled in one place.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

void Flatten(const Json& parent, const std::string& prefix, Settings& settings) {
  for (const auto& member : parent.items()) {
    const std::string key = prefix + member.key();
    const Json& value = member.value();
    // {"mail": {"port": 25}} recurses with the prefix "mail." and sets "mail.port" to 25.0. Array
    // items go by index, as in "list.0", and a null sets nothing.
    if (value.is_structured()) Flatten(value, key + '.', settings);
    if (value.is_boolean()) settings.Set(key, value.get<bool>());
    if (value.is_number()) settings.Set(key, value.get<double>());
    if (value.is_string()) settings.Set(key, value.get<std::string>());
  }
}

Json Parse(const std::string& text, const std::string& name) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the text, which may be a key.
    const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
    throw std::runtime_error(
        fmt::format("{}:{}: not valid JSON", name, std::ranges::count(before, '\n') + 1));
  } catch (const Json::out_of_range&) {
    throw std::runtime_error(name + ": a number is too large");
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  // Uses a DiskFileSystem of its own, so no Platform need exist yet: Native is handed the settings
  // as it is built.
  const auto text = DiskFileSystem().Read(file);
  if (!text) throw std::runtime_error(file.string() + ": there is no such settings file");
  const Json json = Parse(*text, file.string());
  if (!json.is_object()) throw std::runtime_error(file.string() + ": the settings must be a JSON object");
  Settings settings;
  Flatten(json, "", settings);
  return settings;
}

template <class T>
T Settings::Get(std::string_view key, T fallback) const {
  const auto entry = values.find(key);
  if (entry == values.end()) return fallback;
  // T must be the stored type exactly, so the string "25" does not pass for a number. The warning
  // names the key but not the value.
  if (const T* value = std::get_if<T>(&entry->second)) return *value;
  log::Warning(fmt::format("The setting {} is of the wrong kind, and is ignored", key));
  return fallback;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
  // The copy makes T a std::string, which the variant holds, unlike a string_view.
  return Get(key, std::string(fallback));
}

double Settings::Number(std::string_view key, double fallback) const { return Get(key, fallback); }

bool Settings::Flag(std::string_view key, bool fallback) const { return Get(key, fallback); }

std::string Settings::Address(std::string_view key, std::string_view publicDefault) const {
  return Text(key, publicDefaults ? publicDefault : "");
}

}  // namespace platform
