#pragma once

#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Keeps a bubble that stands in the city whole on the screen and out from under the head-up display, so
/// that it can always be read and tapped. It moves only where the bubble is drawn: the object above it stays
/// where it was put, and while that grows in, the move grows with it. A bubble whose place is wholly off the
/// screen is left there.
class ClearOfHud : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// The shortest move that takes `box` wholly onto `screen` and out from under every one of `areas`; when
  /// no place is clear, the one that leaves the least of it covered.
  static engine::Vec2 Escape(const engine::Rect& box, std::span<const engine::Rect> areas,
                             const engine::Rect& screen);

private:
  void OnStart() override { home = Owner().LocalPosition(); }
  void OnLateUpdate() override;

  float gap = 6;  ///< Design units between the bubble and the head-up display or the screen's edge.

  engine::Vec3 home{0};
};
