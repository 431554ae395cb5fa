#pragma once

#include "engine/render/MeshRenderer.h"

/// The bands of light that sweep over a building when it changes its look.
class BuildingOutline : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Animate();
  void ResetMpb() { meshRenderer->block.Clear(); }

private:
  /// At rest there is nothing to see, so it is spared a draw call.
  void OnCreate() override { meshRenderer->SetEnabled(false); }

  engine::Handle<engine::MeshRenderer> meshRenderer;
  float yOffset = 50;
  float duration = 1;
};
