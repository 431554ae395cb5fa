/*
 * Reads one stored preference for display, and tests the save formats by writing and rereading a
 * file in each.
 */
#include "core/utilities/Inspectors.h"

#include "core/logging/Logger.h"
#include "core/numbers/SecuredDouble.h"
#include "core/profile/PrefsAccess.h"
#include "core/storage/LegacyDataStorages.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

template <class Storage>
void CheckRoundTrip(std::string_view fileName) {
  const auto path = FileUtils::GetTemporaryPath(fileName);
  Storage written(path);
  // The sample number lies beyond the range of `float` and of 64-bit integers, and the text below
  // is not ASCII, so narrowing either would show as a failure.
  written.Set("amount", SecuredDouble(1.5e40));
  written.Set("text", std::string("灯泡"));
  written.Save();

  // A second instance does the reading, so the comparison does not rest on what `written` still
  // holds.
  const Storage read(path);
  const bool matches = read.template Read<SecuredDouble>("amount") == 1.5e40 &&
                       read.template Read<std::string>("text") == "灯泡";
  Logger::Log<JsonStorageTest>("{0}: {1}", fileName, matches ? "passed" : "FAILED");
}

}  // namespace

// `Double` and `Bool` go through `PrefsAccess` even when unsecured, while the other plain kinds
// are read straight from the platform's preferences.
engine::Value PlayerPrefsInspector::Value() const {
  using Prefs = Pellum::PrefsAccess;
  const platform::Preferences& plain = *platform::Current().preferences;
  switch (type) {
    case Type::Int: return secured ? Prefs::SecuredPrefsGetInt(key, 0) : plain.GetInt(key);
    case Type::Float: return secured ? Prefs::SecuredPrefsGetFloat(key, 0) : plain.GetFloat(key);
    case Type::Double: return secured ? Prefs::SecuredPrefsGetDouble(key, 0) : Prefs::PrefsGetDouble(key, 0);
    case Type::Bool:
      return secured ? Prefs::SecuredPrefsGetBool(key, false) : Prefs::PrefsGetBool(key, false);
    case Type::String: return secured ? Prefs::SecuredPrefsGetString(key, "") : plain.GetString(key);
  }
  // Reached when `type` holds a number outside the enumeration.
  return {};
}

void JsonStorageTest::OnStart() {
  CheckRoundTrip<JsonDataStorage>("test.json");
  CheckRoundTrip<BsonDataStorage>("test.bson");
  CheckRoundTrip<BinaryDataStorage>("test.dat");
}
