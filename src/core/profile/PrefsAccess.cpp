/*
 * Turns booleans, 64-bit integers, doubles and vectors into text for the platform's preferences,
 * in a plain and a secured form. A secured write takes the value's raw bytes, masks them with the
 * key and encodes them as Base64; a read undoes this in reverse order. The typed secured accessors
 * go through the secured string pair, so the stored format is decided there. Nothing is cached
 * here, and flushing the store is left to the callers.
 */
#include "core/profile/PrefsAccess.h"

#include <cstring>
#include <stdexcept>

#include "core/scheduling/Extensions.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "platform/Digest.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace Pellum {
namespace {

platform::Preferences& Store() { return *platform::Current().preferences; }

/// The setting "profile.scramblingKey". Changing it loses the secured preferences written so far.
std::string Key() {
  // Read again for each masking. The fallback also keeps the key from being empty, which the
  // modulo in Masked relies on.
  const std::string key = platform::Current().settings->Text("profile.scramblingKey");
  return key.empty() ? "w7lamp4ghtr2by9k" : key;
}

/// Lays the key over the bytes, again and again; doing so twice gives them back.
struct XorCipher {
  std::string Masked(std::string bytes) const {
    const std::string key = Key();
    // The key starts over when it runs out: with a key of 16 bytes, byte 17 meets key[1].
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
  }
  std::string Scrambled(const std::string& bytes) const { return platform::Base64(Masked(bytes)); }
};

constexpr XorCipher Cryptor;

template <class T>
T GetSecured(const std::string& key, T defaultValue) {
  const std::string bytes = PrefsAccess::SecuredPrefsGetString(key, "");
  if (bytes.empty()) return defaultValue;
  // Longer entries pass, and the bytes past sizeof(T) are ignored.
  if (bytes.size() < sizeof(T)) throw std::out_of_range("The secured preference is too short");
  T value;
  // Copied rather than cast, since the string's buffer need not be aligned for T.
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

template <class T>
void SetSecured(const std::string& key, T value) {
  // The bytes keep the width and byte order of T in memory, so an entry must be read back as the
  // type it was written as.
  PrefsAccess::SecuredPrefsSetString(key, std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

}  // namespace

bool PrefsAccess::PrefsGetBool(Text key, bool defaultValue) {
  // Any number above 0 is true: "2" is, "-1" is not.
  return engine::Parse<int>(Store().GetString(key, defaultValue ? "1" : "0")) > 0;
}

void PrefsAccess::PrefsSetBool(Text key, bool value) { Store().SetString(key, value ? "1" : "0"); }

std::int64_t PrefsAccess::PrefsGetLong(Text key, std::int64_t defaultValue) {
  return engine::TryParse<std::int64_t>(Store().GetString(key)).value_or(defaultValue);
}

void PrefsAccess::PrefsSetLong(Text key, std::int64_t value) {
  Store().SetString(key, std::to_string(value));
}

double PrefsAccess::PrefsGetDouble(Text key, double defaultValue) {
  return engine::TryParse<double>(Store().GetString(key)).value_or(defaultValue);
}

void PrefsAccess::PrefsSetDouble(Text key, double value) {
  Store().SetString(key, engine::FormatNumber(value, "R"));
}

bool PrefsAccess::PrefsGetVector3(Text key, engine::Vec3& value) {
  // Assigned before the key is checked, so a value the caller put there beforehand is lost even
  // when this returns false.
  value = Extensions::ToVector3(Store().GetString(key));
  return Store().Has(key);
}

void PrefsAccess::PrefsSetVector3(Text key, engine::Vec3 value) {
  Store().SetString(key, Extensions::ToSerializeString(value));
}

// Equal keys scramble to equal text, which is what lets an entry be found again without
// unscrambling the others.
bool PrefsAccess::SecuredPrefsHasKey(Text key) { return Store().Has(Cryptor.Scrambled(key)); }

std::string PrefsAccess::SecuredPrefsGetString(Text key, Text defaultValue) {
  const std::string stored = Store().GetString(Cryptor.Scrambled(key));
  // An empty value also scrambles to empty text, so it reads back as the default, just like an
  // absent one.
  if (stored.empty()) return defaultValue;
  if (const auto bytes = platform::FromBase64(stored)) return Cryptor.Masked(*bytes);
  throw engine::FormatError("The secured preference is not Base64");
}

void PrefsAccess::SecuredPrefsSetString(Text key, Text value) {
  Store().SetString(Cryptor.Scrambled(key), Cryptor.Scrambled(value));
}

int PrefsAccess::SecuredPrefsGetInt(Text key, int defaultValue) { return GetSecured(key, defaultValue); }
void PrefsAccess::SecuredPrefsSetInt(Text key, int value) { SetSecured(key, value); }

std::int64_t PrefsAccess::SecuredPrefsGetLong(Text key, std::int64_t defaultValue) {
  return GetSecured(key, defaultValue);
}
void PrefsAccess::SecuredPrefsSetLong(Text key, std::int64_t value) { SetSecured(key, value); }

float PrefsAccess::SecuredPrefsGetFloat(Text key, float defaultValue) {
  return GetSecured(key, defaultValue);
}
void PrefsAccess::SecuredPrefsSetFloat(Text key, float value) { SetSecured(key, value); }

double PrefsAccess::SecuredPrefsGetDouble(Text key, double defaultValue) {
  return GetSecured(key, defaultValue);
}
void PrefsAccess::SecuredPrefsSetDouble(Text key, double value) { SetSecured(key, value); }

bool PrefsAccess::SecuredPrefsGetBool(Text key, bool defaultValue) {
  // Read as a byte, because any byte is a valid uint8_t, while a bool holding something other than
  // 0 or 1 is undefined behaviour.
  return GetSecured<std::uint8_t>(key, defaultValue) != 0;
}
void PrefsAccess::SecuredPrefsSetBool(Text key, bool value) { SetSecured(key, value); }

}  // namespace Pellum
