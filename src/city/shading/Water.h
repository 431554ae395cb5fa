#pragma once

#include "engine/render/MeshRenderer.h"

/// Keeps the ripples running, and the band of moonlight that sweeps over them.
class Water : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnUpdate() override;

  engine::Handle<engine::MeshRenderer> meshRenderer;
  float offsetSpeed = 0;
  float boostLightSpeed = 35;
};
