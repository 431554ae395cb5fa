/*
 * Loads a JSON object into a map once, serves reads and changes from that map, and writes the
 * whole of it back on Save. Encode and Decode are a pair: a value must come back as the type it
 * was stored as, since a getter finds it under that type only. The changed flag gathers edits and
 * is cleared only by a successful write.
 */
#include "platform/Preferences.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Digest.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Integers and text are written as they are. JSON has no infinities and holds only UTF-8, so a float is
// {"float": "0.5"} and any other string is {"bytes": its Base64}.
Json Encode(int number) { return number; }

// The wrapper also keeps a whole float such as 2 from coming back as an int.
Json Encode(float number) { return {{"float", fmt::format("{}", number)}}; }

Json Encode(const std::string& text) {
  try {
    // dump throws type_error for text that is not UTF-8, which is what picks the Base64 form.
    return Json::parse(Json(text).dump());
  } catch (const Json::type_error&) {
    return {{"bytes", Base64(text)}};
  }
}

Preferences::Value Decode(const Json& json) {
  // A number outside int fails this comparison, as 3000000000 converts to -1294967296. It then
  // reaches at(), which throws for anything but an object, and the file counts as damaged.
  if (json.is_number_integer() && json == json.get<int>()) return json.get<int>();
  if (json.is_string()) return json.get<std::string>();
  if (json.contains("bytes")) return FromBase64(json["bytes"].get<std::string>()).value();
  const auto text = json.at("float").get<std::string>();
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("Not a float");
  return number;
}

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Preferences::Preferences(FileSystem& files, std::filesystem::path file)
    : files(files), file(std::move(file)) {
  const auto stored = files.Read(this->file);
  if (!stored) return;
  try {
    for (const auto& [key, value] : Json::parse(*stored).get<Json::object_t>()) values[key] = Decode(value);
  } catch (const std::exception&) {
    // Drops the entries decoded before the bad one, so that the store is not left half loaded.
    values.clear();
    log::Warning("The preferences are damaged, and were kept as " + files.KeepAside(this->file).string());
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(values, key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(values, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
  // A present value is left alone for the comparison below. A new key counts as a change even when
  // set to int 0, the value it starts with.
  const auto [entry, added] = values.try_emplace(std::string(key));
  changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::Delete(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

bool Preferences::Save() {
  if (!changed) return true;
  // The outer Save sets savingAlong and runs the hook; a Save made inside finds it set, skips the
  // hook and writes. Along clears the flag even when the hook throws.
  if (beforeSave && !std::exchange(savingAlong, true)) {
    struct Along {
      bool& saving;
      ~Along() { saving = false; }
    } along{savingAlong};
    beforeSave();
    if (!changed) return true;  // Written along with the rest.
  }
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    json[key] = std::visit([](const auto& held) { return Encode(held); }, value);
  }
  try {
    // Encode leaves only UTF-8 in the values, but a key may hold other bytes; they are substituted
    // where dump would otherwise throw.
    files.Replace(file, json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
    changed = false;
  } catch (const FileError& error) {
    log::Error(fmt::format("The preferences were not saved. {}", error.what()));
  }
  return !changed;
}

}  // namespace platform
