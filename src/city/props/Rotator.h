#pragma once

#include "engine/scene/Component.h"

/// Keeps its object turning.
class Rotator : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnUpdate() override;

  float speed = 1;  ///< Hundreds of times `rotary` a second.
  engine::Vec3 rotary{0};
};
