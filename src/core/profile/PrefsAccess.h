#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace Pellum {

/// Kinds of preference that the store lacks, kept as text. Use them through `Settings`.
class PrefsAccess {
public:
  using Text = const std::string&;

  /// Throws when the entry is not a number; the others give the default.
  static bool PrefsGetBool(Text key, bool defaultValue);
  static void PrefsSetBool(Text key, bool value);
  static std::int64_t PrefsGetLong(Text key, std::int64_t defaultValue);
  static void PrefsSetLong(Text key, std::int64_t value);
  static double PrefsGetDouble(Text key, double defaultValue);
  static void PrefsSetDouble(Text key, double value);
  /// False, and the zero vector, when the key is absent.
  static bool PrefsGetVector3(Text key, engine::Vec3& value);
  static void PrefsSetVector3(Text key, engine::Vec3 value);

  // Secured preferences: key and value are scrambled, so that a text editor is not enough to change them.
  // An entry that was tampered with throws.

  static bool SecuredPrefsHasKey(Text key);
  static int SecuredPrefsGetInt(Text key, int defaultValue);
  static void SecuredPrefsSetInt(Text key, int value);
  static std::int64_t SecuredPrefsGetLong(Text key, std::int64_t defaultValue);
  static void SecuredPrefsSetLong(Text key, std::int64_t value);
  static float SecuredPrefsGetFloat(Text key, float defaultValue);
  static void SecuredPrefsSetFloat(Text key, float value);
  static double SecuredPrefsGetDouble(Text key, double defaultValue);
  static void SecuredPrefsSetDouble(Text key, double value);
  static bool SecuredPrefsGetBool(Text key, bool defaultValue);
  static void SecuredPrefsSetBool(Text key, bool value);
  static std::string SecuredPrefsGetString(Text key, Text defaultValue);
  static void SecuredPrefsSetString(Text key, Text value);
};

}  // namespace Pellum
