#pragma once

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace wex {

/// A component that is made on demand and kept across scenes. A later copy destroys itself.
template <class Derived>
class MonoSingleton : public engine::Component {
public:
  static Derived& Instance() {
    if (!instance) instance = engine::World::Instance().Find<Derived>();
    if (!instance) engine::SceneObject::Create(engine::TypeOf<Derived>().name).template Add<Derived>();
    return *instance;
  }

protected:
  void OnCreate() override {
    if (instance && instance != this) return Owner().Destroy();
    instance = static_cast<Derived*>(this);
    Owner().KeepAcrossScenes();
  }

private:
  static inline engine::Handle<Derived> instance;
};

/// A plain object that is made on first use.
template <class Derived>
struct SimpleSingleton {
  static Derived& Instance() {
    static Derived instance;
    return instance;
  }
};

}  // namespace wex
