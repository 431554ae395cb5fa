#include "ui/offers/ClearOfHud.h"

#include <limits>
#include <optional>
#include <vector>

#include <glm/mat2x2.hpp>

#include "engine/reflection/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/KeptClear.h"
#include "engine/widgets/Painter.h"
#include "platform/Platform.h"

namespace {

float AreaOf(const engine::Rect& rect) { return engine::IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y; }

engine::Rect Grown(const engine::Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

}  // namespace

void ClearOfHud::Register(engine::Registry& types) {
  types.Class<ClearOfHud, engine::Component>("ClearOfHud")
      .Requires<engine::Frame>()
      .Order(10)  // After the camera has moved for this frame.
      .Field("gap", &ClearOfHud::gap);
}

engine::Vec2 ClearOfHud::Escape(const engine::Rect& box, std::span<const engine::Rect> areas,
                                const engine::Rect& screen) {
  // The nearest clear place has each edge where it was, or against an edge of the screen or of an area.
  const engine::Vec2 size = box.Size();
  std::vector<float> xs{box.min.x, screen.min.x, screen.max.x - size.x};
  std::vector<float> ys{box.min.y, screen.min.y, screen.max.y - size.y};
  for (const engine::Rect& area : areas) {
    xs.insert(xs.end(), {area.max.x, area.min.x - size.x});
    ys.insert(ys.end(), {area.max.y, area.min.y - size.y});
  }

  engine::Vec2 best{0};
  float leastCovered = std::numeric_limits<float>::infinity();
  float shortest = std::numeric_limits<float>::infinity();
  for (const float x : xs) {
    for (const float y : ys) {
      const engine::Rect place{{x, y}, engine::Vec2(x, y) + size};
      float covered = AreaOf(place) - AreaOf(engine::Intersection(place, screen));
      for (const engine::Rect& area : areas) covered += AreaOf(engine::Intersection(place, area));
      const engine::Vec2 move = place.min - box.min;
      const float length = glm::dot(move, move);
      if (covered < leastCovered || (covered == leastCovered && length < shortest)) {
        best = move;
        leastCovered = covered;
        shortest = length;
      }
    }
  }
  return best;
}

void ClearOfHud::OnLateUpdate() {
  engine::SceneObject& self = Owner();
  self.SetLocalPosition(home);

  auto* canvas = self.Get<engine::Canvas>();
  const std::optional<engine::Mat4> projection = canvas ? canvas->WorldToScreen() : std::nullopt;
  // At its first moments of growing in, and while its easing overshoots below zero, it is only a dot.
  const float grown = self.Parent() ? self.Parent()->LocalScale().x : 1;
  if (!projection || grown < 0.05f) return;

  // Where it stands once grown in, about the point it grows from, with all that it draws, such as a tail
  // that hangs below its frame: a sign that gives way is hidden wherever any of it is kept clear.
  const engine::Mat3 toScreen = engine::Flatten(*projection * self.WorldMatrix());
  const engine::Vec2 pivot = engine::Apply(toScreen, engine::Vec2(0));
  engine::Rect drawn = engine::BoundsOf(toScreen, self.Get<engine::Frame>()->LocalRect());
  canvas->Visit(
      [&](engine::SceneObject& object, const engine::Canvas::Surroundings& surroundings) {
        const auto* graphic = object.Get<engine::Graphic>();
        if (!graphic || !graphic->IsEnabled() || surroundings.alpha * graphic->Alpha() <= 0) return;
        const engine::Rect part =
            engine::BoundsOf(surroundings.toScreen * surroundings.transform, graphic->GetFrame().LocalRect());
        if (!engine::IsEmpty(part)) drawn = {glm::min(drawn.min, part.min), glm::max(drawn.max, part.max)};
      },
      false);
  const engine::Rect box{pivot + (drawn.min - pivot) / grown, pivot + (drawn.max - pivot) / grown};

  const platform::Screen& size = platform::Current().screen;
  const engine::Rect screen{engine::Vec2(0), engine::Vec2(size.width, size.height)};
  if (engine::IsEmpty(engine::Intersection(box, screen))) return;

  const float margin = gap * engine::Canvas::ScreenScale();
  std::vector<engine::Rect> areas = engine::KeptClear::Shown();
  for (engine::Rect& area : areas) area = Grown(area, margin);
  const engine::Vec2 move = Escape(box, areas, Grown(screen, -margin));
  if (move == engine::Vec2(0)) return;

  // From screen pixels into the bubble's own units at its full size, then into the space of the object above.
  const glm::mat2 across = glm::mat2(toScreen) / grown;
  if (glm::determinant(across) == 0) return;
  const engine::Vec2 local = glm::inverse(across) * move;
  self.SetLocalPosition(home + self.LocalRotation() * (self.LocalScale() * engine::Vec3(local, 0)));
}
