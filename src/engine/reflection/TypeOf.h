#pragma once

#include <limits>
#include <map>

#include "engine/reflection/Value.h"

namespace engine {
namespace detail {

/// Makes the type's record, which lasts for the process.
Type& NewType(const std::type_info& id);

/// Saturates where a plain cast would be undefined.
template <class To>
To FromReal(double value) {
  if constexpr (std::is_integral_v<To> && !std::is_same_v<To, bool>) {
    if (value >= static_cast<double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    if (value <= static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (value != value) return 0;
  }
  return static_cast<To>(value);
}

/// Lets a T be read and written as the number `Number`, through casts.
template <class T, class Number>
void DescribeNumber(Type& type, Number (*get)(const T&)) {
  type.toReal = [get](const void* p) { return static_cast<double>(get(*static_cast<const T*>(p))); };
  type.toInteger = [get](const void* p) {
    const Number number = get(*static_cast<const T*>(p));
    if constexpr (std::is_floating_point_v<Number>) return FromReal<std::int64_t>(number);
    return static_cast<std::int64_t>(number);
  };
  type.fromReal = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(FromReal<Number>(v)); };
  type.fromInteger = [](void* p, std::int64_t v) {
    *static_cast<T*>(p) = static_cast<T>(static_cast<Number>(v));
  };
}

/// The type of something that reflection may have to copy. Kept apart from TypeOf because a class that
/// owns unique_ptrs claims to be copyable, and fails to compile when taken at its word.
template <class T>
Type& CopyableTypeOf() {
  Type& type = TypeOf<T>();
  if constexpr (IsA<T, std::vector> || IsA<T, std::map>) {
    if constexpr (IsA<T, std::vector>) CopyableTypeOf<typename T::value_type>();
    if constexpr (IsA<T, std::map>) CopyableTypeOf<typename T::mapped_type>();
  } else if constexpr (std::is_copy_assignable_v<T> && !std::is_base_of_v<Object, T>) {
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  }
  return type;
}

template <class T>
void DescribeReference(Type& type) {
  using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
  type.kind = Type::Kind::Reference;
  type.element = &TypeOf<Target>();
  type.follow = [](const void* p) { return Value(*static_cast<const T*>(p)); };
  if constexpr (std::is_pointer_v<T> || IsA<T, Handle>) {
    type.point = [](void* p, void* target) { *static_cast<T*>(p) = static_cast<Target*>(target); };
  }
}

template <class T>
void DescribeList(Type& type) {
  type.kind = Type::Kind::List;
  type.element = &TypeOf<typename T::value_type>();
  type.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
  type.at = [](void* p, std::size_t index) -> void* { return &(*static_cast<T*>(p))[index]; };
  if constexpr (std::is_default_constructible_v<typename T::value_type>) {
    type.resize = [](void* p, std::size_t size) { static_cast<T*>(p)->resize(size); };
  }
}

template <class T>
void DescribeMap(Type& type) {
  type.kind = Type::Kind::Map;
  type.element = &TypeOf<typename T::mapped_type>();
  type.entry = [](void* p, const std::string& key) -> void* { return &(*static_cast<T*>(p))[key]; };
  type.keys = [](const void* p) {
    std::vector<std::string> keys;
    for (const auto& entry : *static_cast<const T*>(p)) keys.push_back(entry.first);
    return keys;
  };
}

template <class T>
void DescribeClass(Type& type) {
  if constexpr (std::is_polymorphic_v<T>) {
    type.toObject = [](void* p) { return dynamic_cast<Object*>(static_cast<T*>(p)); };
    type.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
  }
  if constexpr (requires(const T& t) { std::string(t.ToString(std::string_view())); }) {
    type.toString = [](const void* p, std::string_view f) { return static_cast<const T*>(p)->ToString(f); };
  } else if constexpr (requires(const T& t) { std::string(t.ToString()); }) {
    type.toString = [](const void* p, std::string_view) -> std::string {
      return static_cast<const T*>(p)->ToString();
    };
  }
}

template <class T>
Type& Describe() {
  Type& type = NewType(typeid(T));
  if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Object, T>) {
    type.create = []() -> void* { return new T(); };
    type.destroy = [](void* p) { std::destroy_at(static_cast<T*>(p)), ::operator delete(p); };
  }
  if constexpr (std::is_same_v<T, Value>) {
    type.kind = Type::Kind::Any;
  } else if constexpr (std::is_same_v<T, std::string>) {
    type.kind = Type::Kind::String;
  } else if constexpr (std::is_arithmetic_v<T>) {
    type.kind = std::is_same_v<T, bool> ? Type::Kind::Bool
                : std::is_integral_v<T> ? Type::Kind::Integer
                                        : Type::Kind::Real;
    DescribeNumber<T, T>(type, [](const T& number) { return number; });
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Type::Kind::Enum;
    DescribeNumber<T, std::int64_t>(type, [](const T& e) { return static_cast<std::int64_t>(e); });
  } else if constexpr (std::is_pointer_v<T> || IsA<T, Handle> || IsA<T, std::unique_ptr> ||
                       IsA<T, std::shared_ptr>) {
    DescribeReference<T>(type);
  } else if constexpr (IsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
    DescribeList<T>(type);
  } else if constexpr (IsA<T, std::map>) {
    if constexpr (std::is_same_v<typename T::key_type, std::string>) DescribeMap<T>(type);
  } else {
    DescribeClass<T>(type);
  }
  return type;
}

}  // namespace detail

/// T, and whatever it points to or holds, must be complete.
template <class T>
Type& TypeOf() {
  static Type& type = detail::Describe<T>();
  return type;
}

}  // namespace engine
