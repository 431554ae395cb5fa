#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows a mesh at its object's place. Renderers of one mesh and material share a draw call, unless their
/// blocks differ in a uniform.
class MeshRenderer : public Component {
public:
  static void Register(Registry& types);

  Bounds WorldBounds() const;
  /// Whether an enabled camera has it in view. Needs no GL.
  bool IsVisible() const;

  Handle<Mesh> mesh;
  Handle<Material> material;
  ShaderValues block;    ///< The property block: values that override the material's for this renderer.
  int sortingOrder = 0;  ///< Among canvases and particles, in the overlay or for a camera without a finish.

private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
