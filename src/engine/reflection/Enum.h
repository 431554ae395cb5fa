#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string EnumName(const std::type_info& type, std::int64_t value);
std::optional<std::int64_t> EnumValue(const std::type_info& type, std::string_view name);

/// The registered name, or the number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
  return EnumName(typeid(Enum), static_cast<std::int64_t>(value));
}

/// Exact and case-sensitive.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const auto value = EnumValue(typeid(Enum), name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
