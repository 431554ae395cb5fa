#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

/// A component of which a scene has one. Register the subclass with `engine::Component` as its base.
template <class Derived>
class Singleton : public engine::Component {
public:
  /// The last one created, else the first active one; none when there is neither.
  static Derived* Instance() {
    if (!instance) instance = engine::World::Instance().Find<Derived>();
    return instance;
  }

  static void InvalidateSingleton() { instance = nullptr; }

protected:
  void OnCreate() override { instance = static_cast<Derived*>(this); }

private:
  static inline engine::Handle<Derived> instance;
};
