/*
 * Keeps the strength in the renderer's property block instead of a field, and sets it to
 * initialValue on start, before a fade has anything to build on.
 */
#pragma once

#include "engine/render/MeshRenderer.h"

/// Fades a quad of the light map in.
class LightMaskAnimation : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Animate();

private:
  void OnStart() override { SetStrength(initialValue); }
  float Strength() const { return renderer->block.GetFloat("_Strength"); }
  void SetStrength(float value) { renderer->block.Set("_Strength", value); }

  engine::Handle<engine::MeshRenderer> renderer;
  float initialValue = 0;
  float delay = 1;
  float animDuration = 0.2f;
};
