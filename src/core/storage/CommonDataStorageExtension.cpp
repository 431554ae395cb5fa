/*
 * Converts stored values to a requested plain type and lists a storage as text. ConvertPlain
 * probes for the type the value holds, and Convert then picks the conversion at compile time from
 * the source and target types. A value that matches no probe ends in InvalidCastError, apart from
 * the two special cases after them.
 */
#include "core/storage/CommonDataStorageExtension.h"

#include "engine/format/Format.h"
#include "engine/format/Parse.h"

namespace CommonDataStorageExtension {
namespace {

// An empty value has no type to take a name from, so it is tested first.
std::string TypeNameOf(const engine::Value& value) { return value.IsNone() ? "" : value.GetType()->name; }

template <class T, class Plain>
T Convert(const Plain& plain) {
  // This test must come first: a string wanted as a string would otherwise reach Parse.
  if constexpr (std::is_same_v<T, std::string>) {
    return engine::ToText(plain);
  } else if constexpr (std::is_same_v<Plain, std::string>) {
    return engine::Parse<T>(plain);
  } else if constexpr (std::signed_integral<T>) {
    // The unary plus promotes a bool to int, so true arrives as 1.
    return RoundChecked<T>(+plain);
  } else {
    // Left for bool, float and double targets. Any nonzero number becomes true, so 0.5 does too,
    // and a double read as a float may lose precision without an error.
    return static_cast<T>(plain);
  }
}

}  // namespace

InvalidCastError::InvalidCastError(const engine::Value& value, const engine::Type& to)
    : std::runtime_error(engine::Format("Invalid cast from '{0}' to '{1}'", TypeNameOf(value), to.name)) {}

template <class T>
T ConvertPlain(const engine::Value& value) {
  if (const auto* plain = value.Get<bool>()) return Convert<T>(*plain);
  if (const auto* plain = value.Get<int>()) return Convert<T>(*plain);
  if (const auto* plain = value.Get<std::int64_t>()) return Convert<T>(*plain);
  if (const auto* plain = value.Get<float>()) return Convert<T>(*plain);
  if (const auto* plain = value.Get<double>()) return Convert<T>(*plain);
  if (const auto* plain = value.Get<std::string>()) return Convert<T>(*plain);
  // A value of a kind that the game's own values never take, kept as it was read.
  if (const auto* kept = value.Get<UnknownRecord>(); kept && kept->node.If<SaveNode::OtherPrimitive>()) {
    return PlainIn<T>(kept->node);
  }
  // An entry that exists but is empty reads as empty text; for the other targets it throws below.
  if (value.IsNone() && std::is_same_v<T, std::string>) return {};
  throw InvalidCastError(value, engine::TypeOf<T>());
}

// The template's body is visible only in this file, so these are the targets that link. Another
// plain type needs its own line here.
template bool ConvertPlain(const engine::Value&);
template int ConvertPlain(const engine::Value&);
template std::int64_t ConvertPlain(const engine::Value&);
template float ConvertPlain(const engine::Value&);
template double ConvertPlain(const engine::Value&);
template std::string ConvertPlain(const engine::Value&);

std::string DetailDescription(const Storage& storage) {
  std::string lines;
  for (const auto& [key, value] : storage) {
    // The break goes before each line but the first, so the text has no trailing one, and an empty
    // storage gives empty text.
    if (!lines.empty()) lines += '\n';
    lines += engine::Format("{0}  =>  ({1}) {2}", key, TypeNameOf(value), value);
  }
  return lines;
}

}  // namespace CommonDataStorageExtension
