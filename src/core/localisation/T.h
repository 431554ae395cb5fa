#pragma once

#include <string>
#include <string_view>

namespace engine {
class Value;
}

/// Looks texts up by key: `T::_("Shop/Not enough diamond")`. A key without an entry gives nothing.
struct T {
  /// In the current language, else in English.
  static std::string _(std::string_view key);
  /// In English. Named to go with `_`, which the game's texts are looked up by everywhere.
  static std::string _D(std::string_view key);  // NOLINT(bugprone-reserved-identifier)
  /// The English entry's value, of whatever kind.
  static engine::Value D(std::string_view key);
};
