#pragma once

#include "engine/scene/Component.h"

/// The light that a building sheds on its surroundings: a quad in the light map.
class LightPlane : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Simulate(float alpha) { DoAlpha(alpha); }
  void DoAlpha(float alpha);
  void ClearPropertyBlock();
};
