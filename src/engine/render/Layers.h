#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// A set of layers. In data: a layer's name, or a list of them.
struct Layers {
  static void Register(Registry& types);

  operator LayerMask() const { return mask; }

  LayerMask mask = 1;
};

/// Meshes and particles on the layer "Overlay" are drawn among the screen's canvases, in screen pixels.
LayerMask OverlayLayer();

}  // namespace engine
