#pragma once

#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"

namespace replay {

/// Lets a button of a test scene load that scene again.
class SceneReloader : public engine::Component {
public:
  static void Register(engine::Registry& types) {
    types.Class<SceneReloader, engine::Component>("SceneReloader").Method("Reload", &SceneReloader::Reload);
  }

  static void Reload() { engine::World::Instance().LoadScene(engine::World::Instance().SceneName()); }
};

}  // namespace replay
