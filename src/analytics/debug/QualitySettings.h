#pragma once

#include "engine/render/Renderer.h"

/// How finely the game is drawn, gathered for the quality panel. All but the level belong to the shown city,
/// and last as long as its scene.
struct QualitySettings {
  static void Register(engine::Registry& types);

  static engine::Quality Level();
  static void SetLevel(engine::Quality level);
  /// Smooth edges and halos.
  static bool Finish();
  static void SetFinish(bool on);
  static float ShadowBias();
  static void SetShadowBias(float bias);
  /// The side of the shadow map, in pixels.
  static int ShadowResolution();
  static void SetShadowResolution(int pixels);
};
