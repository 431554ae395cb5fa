#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace engine {

/// `object` may be seen through an interface, but must be an Object underneath.
template <class T>
Lifetime LifeOf(const T& object) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return object.Object::Life();
  } else {
    return dynamic_cast<const Object&>(object).Life();
  }
}

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

/// A pointer that turns null when its object is gone. Following an empty one throws.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(T* object) : object(object), life(object ? LifeOf(*object) : Lifetime()) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life.Alive() ? object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.Alive()) ThrowEmptyHandle(typeid(Handle));
    return object;
  }

private:
  T* object = nullptr;
  Lifetime life;
};

}  // namespace engine
