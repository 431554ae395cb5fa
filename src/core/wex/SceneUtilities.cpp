/*
 * Turns plane coordinates and corner offsets into engine calls, for ray casts and for frames built
 * in code.
 */
#include "core/wex/SceneUtilities.h"

#include <utility>

namespace wex {

std::optional<engine::RaycastHit> RayCastUtil::RayCast(engine::Vec2 origin, engine::Vec2 direction,
                                                       float distance, engine::LayerMask layers) {
  // A zero vector has no direction, and normalizing it would divide by zero.
  if (direction == engine::Vec2(0)) return {};
  return engine::Raycast({engine::Vec3(origin, 0), engine::Vec3(normalize(direction), 0)}, distance, layers);
}

engine::Frame& RectTransformUtil::Create(std::string name, engine::SceneObject& parent, engine::Anchor anchor,
                                         engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
  auto& frame = engine::SceneObject::Create(std::move(name), &parent).Add<engine::Frame>();
  frame.SetAnchor(anchor);
  // Centred, because the position set below is the middle of the two offsets.
  frame.SetPivot(engine::Vec2(0.5f));
  // An axis that stretches takes the margins; any other takes the size and the position.
  frame.SetMargin({.left = offsetMin.x, .top = -offsetMax.y, .right = -offsetMax.x, .bottom = offsetMin.y});
  // Offsets of -50 and 70 give size 120 and middle 10. On a stretched axis, 10 and -30 would give
  // -40, hence the floor of 0.
  frame.SetSize(max(offsetMax - offsetMin, engine::Vec2(0)));
  const engine::Vec2 middle = (offsetMin + offsetMax) * 0.5f;
  frame.SetAnchoredPosition({anchor.Stretches(0) ? 0 : middle.x, anchor.Stretches(1) ? 0 : middle.y});
  return frame;
}

}  // namespace wex
