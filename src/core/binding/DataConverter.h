#pragma once

#include <string>

#include "engine/reflection/Value.h"

/// Turns a value into what a widget wants. In data: `NotBool`, `"x{0}"`, `UpperCaseString "{0}!"`, `Int or
/// 7`.
struct DataConverter {
  enum class Type {
    None,
    String,
    Int,
    Long,
    Float,
    Double,
    Bool,
    NotBool,
    LowerCaseString,
    UpperCaseString,
    CapitalizedString,  ///< The same as `String`.
    StringParams,       ///< The value is the format, and `format` its arguments, joined by semicolons.
    StringParamsCapitalized,
  };

  static void Register(engine::Registry& types);
  /// Reads the short form; `place` is for errors.
  static DataConverter Parse(std::string_view text, const engine::Node& place);

  engine::Value Convert(const engine::Value& value) const;

  Type type = Type::None;
  std::string format = "{0}";
  double defaultValue = 0;  ///< For a value that is not a number.
};
