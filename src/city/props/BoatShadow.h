#pragma once

#include "engine/scene/Component.h"

/// Keeps a boat's shadow on the side away from the moon, however the boat turns.
class BoatShadow : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Vec3 lightRotation{0};
  float shift = 1;
  float speed = 0.5f;
  float strength = 0.5f;
  engine::Vec3 originLocalPos{0};
  engine::Vec3 lightDirection{0};
};
