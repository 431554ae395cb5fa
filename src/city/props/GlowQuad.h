#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// A patch of light on a building, which brightens as the building fills.
class GlowQuad : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Simulate(float alpha);
  void ClearPropertyBlock();

private:
  engine::Color colorDark{0, 0, 0, 1};
  engine::Color colorLight{1, 1, 1, 1};
};
