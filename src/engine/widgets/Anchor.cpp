/*
 * Registers the anchor type with a reader that accepts either a name, looked up in a fixed table,
 * or a list of numbers.
 */
#include "engine/widgets/Anchor.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

namespace engine {
namespace {

// Both corners coincide, so `Stretches` is false on both axes.
constexpr Anchor Point(float x, float y) { return {{x, y}, {x, y}}; }

// Each value is the lower left corner, then the upper right. "fill-x" spans the width at half
// height, so it stretches along x only and its `Middle` is (0.5, 0.5).
constexpr std::pair<std::string_view, Anchor> namedAnchors[] = {
    {"top-left", Point(0, 1)},          {"top", Point(0.5f, 1)},
    {"top-right", Point(1, 1)},         {"left", Point(0, 0.5f)},
    {"center", Point(0.5f, 0.5f)},      {"right", Point(1, 0.5f)},
    {"bottom-left", Point(0, 0)},       {"bottom", Point(0.5f, 0)},
    {"bottom-right", Point(1, 0)},      {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},     {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}},
};

Anchor ReadAnchor(const Node& node, Reader& reader) {
  if (node.IsText()) {
    for (const auto& [name, anchor] : namedAnchors) {
      if (name == node.Text()) return anchor;
    }
    node.Fail("no anchor is called " + node.Text());
  }
  const auto numbers = reader.Get<std::vector<float>>(node);
  // [0.5, 1] gives the same anchor as "top", and [0, 1, 1, 1] the same as "fill-top".
  if (numbers.size() == 2) return Point(numbers[0], numbers[1]);
  if (numbers.size() != 4) node.Fail("an anchor is a name, or two or four numbers");
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace

void Anchor::Register(Registry& types) {
  types.Class<Anchor>("engine.Anchor")
      .Field("min", &Anchor::min)
      .Field("max", &Anchor::max)
      .ReadWith([](Anchor& into, const Node& node, Reader& reader) { into = ReadAnchor(node, reader); });
}

}  // namespace engine
