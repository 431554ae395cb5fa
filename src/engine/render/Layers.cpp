/*
 * Reads layer names from data into a bit mask and looks up the overlay's layer.
 */
#include "engine/render/Layers.h"

#include "engine/assets/Node.h"
#include "engine/reflection/Registry.h"

namespace engine {

void Layers::Register(Registry& types) {
  types.Class<Layers>("engine.Layers").ReadWith([](Layers& layers, const Node& node, Reader&) {
    // A list starts from no layers, so an empty one matches nothing.
    layers.mask = node.IsList() ? 0 : LayerNamed(node.Text());
    for (const Node& name : node.items) layers.mask |= LayerNamed(name.Text());
  });
}

LayerMask OverlayLayer() {
  // Looked up once, on the first call.
  static const LayerMask layer = LayerNamed("Overlay");
  return layer;
}

}  // namespace engine
