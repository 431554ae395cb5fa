#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredFloat.h"
#include "core/numbers/SecuredLong.h"
#include "core/storage/DataStorage.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// Typed access to the entries of a save file.
namespace CommonDataStorageExtension {

using Storage = DictionaryDataStorage<engine::Value>;

struct InvalidCastError : std::runtime_error {
  InvalidCastError(const engine::Value& value, const engine::Type& to);
};

/// Converts among bools, plain numbers and text. Throws when that cannot be done or does not fit.
template <class T>
T ConvertPlain(const engine::Value& value);

/// A value that is not already a T must be a plain one, as must T; an enum is read as its number.
template <class T>
T To(const engine::Value& value) {
  if (const T* exact = value.Get<T>()) return *exact;
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(To<int>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return ConvertPlain<T>(value);
  } else {
    throw InvalidCastError(value, engine::TypeOf<T>());
  }
}

/// The default stands in for an absent key only: an entry that is no T throws.
template <class T>
T Get(const Storage& storage, std::string_view key, T defaultValue) {
  return storage.ContainsKey(key) ? To<T>(storage[key]) : defaultValue;
}

template <class T>
void Set(Storage& storage, std::string_view key, T value) {
  storage.Set(key, std::move(value));
}

inline constexpr auto GetString = Get<std::string>;
inline constexpr auto GetInt = Get<int>;
inline constexpr auto GetLong = Get<std::int64_t>;
inline constexpr auto GetFloat = Get<float>;
inline constexpr auto GetDouble = Get<double>;
inline constexpr auto GetBool = Get<bool>;
inline constexpr auto GetColor = Get<engine::Color>;
inline constexpr auto GetVector2 = Get<engine::Vec2>;
inline constexpr auto GetVector3 = Get<engine::Vec3>;
inline constexpr auto GetSecuredInt = Get<SecuredInt>;
inline constexpr auto GetSecuredLong = Get<SecuredLong>;
inline constexpr auto GetSecuredFloat = Get<SecuredFloat>;
inline constexpr auto GetSecuredDouble = Get<SecuredDouble>;

inline constexpr auto SetString = Set<std::string>;
inline constexpr auto SetInt = Set<int>;
inline constexpr auto SetLong = Set<std::int64_t>;
inline constexpr auto SetFloat = Set<float>;
inline constexpr auto SetDouble = Set<double>;
inline constexpr auto SetBool = Set<bool>;
inline constexpr auto SetColor = Set<engine::Color>;
inline constexpr auto SetVector2 = Set<engine::Vec2>;
inline constexpr auto SetVector3 = Set<engine::Vec3>;
inline constexpr auto SetSecuredInt = Set<SecuredInt>;
inline constexpr auto SetSecuredLong = Set<SecuredLong>;
inline constexpr auto SetSecuredFloat = Set<SecuredFloat>;
inline constexpr auto SetSecuredDouble = Set<SecuredDouble>;

/// One line for each entry, with its type.
std::string DetailDescription(const Storage& storage);

}  // namespace CommonDataStorageExtension
