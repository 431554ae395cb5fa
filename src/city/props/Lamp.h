#pragma once

#include "engine/render/MeshRenderer.h"

/// A street lamp, which flicks on a moment after it is told to.
class Lamp : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Animate();

private:
  void OnStart() override { Apply(0); }
  void Apply(float strength);

  engine::Handle<engine::MeshRenderer> shadow;
  engine::Handle<engine::MeshRenderer> light;
  engine::Handle<engine::MeshRenderer> lightMask;
  float shadowValue = 0.3f;
  float lightValue = 1;
  float lightMaskValue = 1;
  float delay = 1;
  float animDuration = 0.2f;
};
