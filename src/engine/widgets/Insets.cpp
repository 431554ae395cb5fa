/*
 * Registers the four distances for reading from data, with a reader that picks the form by the
 * shape of the node.
 */
#include "engine/widgets/Insets.h"

#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

namespace engine {

void Insets::Register(Registry& types) {
  types.Class<Insets>("engine.Insets")
      .Field("left", &Insets::left)
      .Field("top", &Insets::top)
      .Field("right", &Insets::right)
      .Field("bottom", &Insets::bottom)
      .ReadWith([](Insets& into, const Node& node, Reader& reader) {
        if (node.IsText()) {
          into = Insets{1, 1, 1, 1} * reader.Get<float>(node);
        } else if (node.IsList() && node.items.size() == 2) {
          const auto both = reader.Get<Vec2>(node);
          // [10, 4] gives 10 at left and right, 4 at top and bottom; a list of four goes on to
          // ReadFields.
          into = {both.x, both.y, both.x, both.y};
        } else {
          reader.ReadFields(node, into);
        }
      });
}

}  // namespace engine
