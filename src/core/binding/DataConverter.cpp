/*
 * Turns a bound value into the form that its target wants. `Parse` reads the short notation of a
 * binding line into a type, a format and a default, and `Convert` applies them each time the
 * binding runs. Numbers and booleans share the helpers above, which look at secured numbers
 * through `ISecuredConverible` and fall back on the default when a text does not parse. The string
 * types go through `engine::Format`.
 */
#include "core/binding/DataConverter.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/numbers/ISecuredConverible.h"
#include "core/scheduling/Extensions.h"
#include "core/wiring/Shorthand.h"
#include "engine/assets/Node.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Registry.h"

namespace {

template <class Number>
Number ToNumber(const engine::Value& value, Number (ISecuredConverible::*convert)() const,
                double defaultValue) {
  // The default is held as a double whatever the target type, and is brought to that type here.
  const auto fallback = engine::Value(defaultValue).As<Number>();
  if (const auto* same = value.Get<Number>()) return *same;

  // The text of a secured number has a unit on it, and would not parse.
  const auto* secured = value.Get<ISecuredConverible>();
  // Any other type goes by way of its text, and gives the default if that is no `Number`.
  if (!secured) return engine::TryParse<Number>(value.ToString()).value_or(fallback);
  try {
    return (secured->*convert)();
  } catch (const std::overflow_error&) {
    // A secured amount can be too large for the number asked for, and then counts as unreadable.
    return fallback;
  }
}

bool ToBool(const engine::Value& value, double defaultValue) {
  // The order of the tests matters, because the last line takes anything left over as true. An
  // object thus converts to whether it is there at all, while the text "0" is false and "3" is
  // true.
  if (value.IsNone()) return false;
  if (const auto* flag = value.Get<bool>()) return *flag;
  if (Extensions::IsNumericType(*value.GetType())) return value.As<double>() != 0;
  if (const auto* secured = value.Get<ISecuredConverible>()) return secured->ToBoolean();
  if (value.Get<std::string>()) return ToNumber(value, &ISecuredConverible::ToInt, defaultValue) != 0;
  return true;
}

// The roles are swapped against the other string types: the value is the pattern, and the
// converter's format holds the arguments. A value of "{0} of {1}" with the format "3;5" gives "3
// of 5".
std::string FillIn(const engine::Value& pattern, const std::string& joinedArguments) {
  const std::vector<std::string> texts = shorthand::Split(joinedArguments, ';');
  const std::vector<engine::FormatArgument> arguments(texts.begin(), texts.end());
  return engine::Format(pattern.ToString(), engine::FormatArguments(arguments));
}

}  // namespace

void DataConverter::Register(engine::Registry& types) {
  types.Enum<Type>("DataConverter.Type",
                   {"None", "String", "Int", "Long", "Float", "Double", "Bool", "NotBool", "LowerCaseString",
                    "UpperCaseString", "CapitalizedString", "StringParams", "StringParamsCapitalized"});
  types.Class<DataConverter>("DataConverter")
      .Field("type", &DataConverter::type)
      .Field("format", &DataConverter::format)
      .Field("defaultValue", &DataConverter::defaultValue)
      .ReadWith([](DataConverter& converter, const engine::Node& node, engine::Reader&) {
        converter = Parse(node.Text(), node);
      });
}

DataConverter DataConverter::Parse(std::string_view text, const engine::Node& place) {
  DataConverter converter;
  std::string rest(text);
  // Without any quote both searches give npos, and with a single one they give the same place, so
  // only a real pair gets in. The words around the quotes are still read below, and can replace
  // `String` by another type while the format stays.
  if (const auto open = text.find('"'), close = text.rfind('"'); open != close) {
    converter = {Type::String, rest.substr(open + 1, close - open - 1)};
    rest.erase(open, close - open + 1);
  } else if (text.find('{') != std::string_view::npos) {
    // An unquoted text with a brace is a format as a whole, and no converter names are looked for
    // in it.
    return {Type::String, rest};
  }

  const std::vector<std::string> words = shorthand::Words(rest, " ");
  for (auto word = words.begin(); word != words.end(); ++word) {
    // `or` counts only with a number after it, as in `Int or 5`, and the number is then skipped.
    // An `or` without one fails as an unknown converter.
    const auto next = word + 1 == words.end() ? std::nullopt : engine::TryParse<double>(word[1]);
    if (*word == "or" && next) {
      converter.defaultValue = *next;
      ++word;
    } else if (const auto named = engine::ParseEnum<Type>(*word)) {
      converter.type = *named;
    } else {
      place.Fail("no converter " + *word);
    }
  }
  return converter;
}

engine::Value DataConverter::Convert(const engine::Value& value) const {
  switch (type) {
    case Type::String:
    case Type::CapitalizedString: return engine::Format(format, value);
    case Type::Int: return ToNumber(value, &ISecuredConverible::ToInt, defaultValue);
    case Type::Long: return ToNumber(value, &ISecuredConverible::ToLong, defaultValue);
    case Type::Float: return ToNumber(value, &ISecuredConverible::ToFloat, defaultValue);
    case Type::Double: return ToNumber(value, &ISecuredConverible::ToDouble, defaultValue);
    case Type::Bool: return ToBool(value, defaultValue);
    // Inverts the finished result, so a none gives true.
    case Type::NotBool: return !ToBool(value, defaultValue);
    case Type::LowerCaseString: return shorthand::Lower(engine::Format(format, value));
    case Type::UpperCaseString: return shorthand::Upper(engine::Format(format, value));
    case Type::StringParams: return FillIn(value, format);
    case Type::StringParamsCapitalized: return shorthand::Upper(FillIn(value, format));
    // `None` passes the value on with its own type.
    default: return value;
  }
}
