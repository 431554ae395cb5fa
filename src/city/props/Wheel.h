#pragma once

#include <vector>

#include "city/props/AbstractLitedBehavior.h"

/// A Ferris wheel that turns once it is lit, its cabins hanging upright.
class Wheel : public AbstractLitedBehavior {
public:
  static void Register(engine::Registry& types);

  void OnLited() override { StartRoutine(Turn()); }

private:
  engine::Routine Turn();

  float speed = 0;  ///< Degrees a second.
  engine::Handle<engine::SceneObject> wheel;
  std::vector<engine::Handle<engine::SceneObject>> cabins;
};
