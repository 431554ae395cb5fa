#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/format/NumberFormat.h"
#include "engine/reflection/Enum.h"

namespace engine {

/// The text of one value: a bool ("True"), a number, a string, an enumerator, anything with a `ToString`,
/// or a pointer to one of those (empty when null).
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatNumber(value, format);
  } else if constexpr (std::is_integral_v<T>) {
    return FormatNumber(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value}, format);
  } else if constexpr (std::is_enum_v<T>) {
    return format.empty() ? EnumName(value) : FormatNumber(static_cast<std::int64_t>(value), format);
  } else if constexpr (requires { value.ToString(format); }) {
    return value.ToString(format);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    static_assert(
        requires { *value; }, "Give this type a ToString() to format it");
    return value ? ToText(*value, format) : std::string();
  }
}

/// One argument of `Format`. It only refers to its value, which must outlive it.
class FormatArgument {
public:
  template <class T>
  FormatArgument(const T& value)
      : value(&value), toText([](const void* erased, std::string_view format) {
          return ToText(*static_cast<const T*>(erased), format);
        }) {}

  std::string ToString(std::string_view format) const { return toText(value, format); }

private:
  const void* value;
  std::string (*toText)(const void*, std::string_view);
};

using FormatArguments = std::span<const FormatArgument>;

/// Fills each `{index[,width][:format]}` of `format`; `{{` and `}}` are plain braces. Throws `FormatError`
/// for a stray brace or a missing argument, so text from outside is always an argument, never the format.
std::string Format(std::string_view format, FormatArguments arguments);

template <class... Args>
  requires(!(std::convertible_to<const Args&, FormatArguments> || ...))
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  return Format(format, FormatArguments(arguments));
}

}  // namespace engine
