#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflection/Type.h"
#include "engine/scene/Handle.h"

namespace engine {

template <class T>
Type& TypeOf();

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

}  // namespace detail

/// A value of any type, or none. Objects, and whatever is given by pointer, are referred to; all else
/// is copied in. A value that refers to an Object turns into none when that object is gone.
class Value {
public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value>)
  Value(T&& value);

  /// Refers to `instance` without copying it, under its most derived registered type.
  template <class T>
  static Value Refer(const T& instance);
  static Value Refer(const Type& type, void* instance);
  /// A default instance; throws when the type has none.
  static Value Create(const Type& type);

  bool IsNone() const { return !type || (object && !life.Alive()); }
  const Type* GetType() const { return IsNone() ? nullptr : type; }
  Object* AsObject() const { return IsNone() ? nullptr : object; }

  /// The instance if it is a T, or derives from one; else null. Never converts.
  template <class T>
  T* Get() const {
    return static_cast<T*>(Cast(TypeOf<std::remove_const_t<T>>()));
  }
  void* Cast(const Type& to) const;

  /// Converts among numbers, bools, enums and text; none gives T's default. Throws when it cannot.
  template <class T>
  T As() const {
    return *static_cast<T*>(ConvertTo(TypeOf<T>()).Cast(TypeOf<T>()));
  }
  Value ConvertTo(const Type& to) const;
  /// Converts and copies into an existing instance of `to`.
  void Store(const Type& to, void* instance) const;

  /// As the composite formatter writes it; none is empty.
  std::string ToString(std::string_view format = {}) const;

private:
  friend class Member;

  Value(const Type& type, std::shared_ptr<void> box)
      : type(&type), instance(box.get()), box(std::move(box)) {}

  const Type* type = nullptr;
  void* instance = nullptr;
  std::shared_ptr<void> box;  ///< Keeps `instance` alive when it is ours.
  Object* object = nullptr;
  Lifetime life;
};

template <class T>
  requires(!std::is_same_v<std::decay_t<T>, Value>)
Value::Value(T&& value) {
  using Plain = std::decay_t<T>;
  if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*> ||
                std::is_same_v<Plain, std::string_view>) {
    *this = std::string(value);
  } else if constexpr (std::is_pointer_v<Plain> || detail::IsA<Plain, Handle> ||
                       detail::IsA<Plain, std::unique_ptr>) {
    if (value) *this = Refer(*value);
  } else if constexpr (detail::IsA<Plain, std::shared_ptr>) {
    if (value) *this = Refer(*value);
    box = std::const_pointer_cast<std::remove_const_t<typename Plain::element_type>>(value);
  } else if constexpr (detail::IsA<Plain, std::optional>) {
    if (value) *this = *value;
  } else if constexpr (std::is_lvalue_reference_v<T> &&
                       (std::is_base_of_v<Object, Plain> || !std::is_copy_constructible_v<Plain>)) {
    *this = Refer(value);
  } else {
    *this = Value(TypeOf<Plain>(), std::make_shared<Plain>(std::forward<T>(value)));
  }
}

template <class T>
Value Value::Refer(const T& instance) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const Type* whole = FindType(typeid(instance))) {
      return Refer(*whole, const_cast<void*>(dynamic_cast<const void*>(&instance)));
    }
  }
  return Refer(TypeOf<T>(), const_cast<T*>(&instance));
}

}  // namespace engine

#include "engine/reflection/TypeOf.h"
