/*
 * Scrolls by moving the content's anchored position, which is the sole store of the offset. A drag
 * sets the offset directly while OnLateUpdate measures its speed; after release, Coast carries
 * that speed on and draws any overshoot back. JumpTo serves the wheel and the setters, stopping
 * the motion and clamping to the ends. OnLateUpdate then places the bar and raises onScrolled if
 * the offset differs from the last frame's.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Group.h"

namespace engine {
namespace {

constexpr float wheelStep = 70;
constexpr float friction = 2.6f;  ///< How fast coasting dies away, per second.
constexpr float stiffness = 14;   ///< How fast an overshoot does.
constexpr float stretch = 110;    ///< How far the content can be pulled past its end.
// Coasting slower than this, in units per second, stops outright.
constexpr float restingSpeed = 8;

}  // namespace

void ScrollView::Register(Registry& types) {
  types.Class<ScrollView, Widget>("engine.ScrollView")
      .Requires<Clip>()
      .Field("content", &ScrollView::content)
      .Field("bar", &ScrollView::bar)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("onScrolled", &ScrollView::onScrolled)
      .Property("VerticalPosition", &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition)
      .Property("HorizontalPosition", &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition);
}

float ScrollView::Travel(int axis) const {
  return content ? std::max(content->Size()[axis] - GetFrame().Size()[axis], 0.0f) : 0;
}

float ScrollView::Progress(int axis) const { return Travel(axis) > 0 ? Offset()[axis] / Travel(axis) : 0; }

// Positive offsets run right and down, so content at (-30, 50) has an offset of (30, 50). The same
// signs turn it back in SetOffset.
Vec2 ScrollView::Offset() const { return content->AnchoredPosition() * Vec2(-1, 1); }

void ScrollView::SetOffset(int axis, float offset) {
  Vec2 both = Offset();
  both[axis] = offset;
  content->SetAnchoredPosition(both * Vec2(-1, 1));
}

void ScrollView::JumpTo(int axis, float offset) {
  velocity[axis] = 0;
  if (content) SetOffset(axis, std::clamp(offset, 0.0f, Travel(axis)));
}

void ScrollView::ScrollTo(Frame& item) {
  // Summed from local positions, which hold while a popup is still scaled to nothing.
  Vec2 middle = item.LocalRect().Center();
  for (SceneObject* object = &item.Owner(); object && object != &content->Owner();
       object = object->Parent()) {
    middle += Vec2(object->LocalPosition());
  }
  // An item centred 600 below the top of the content, in a window 400 high, asks for 400; JumpTo
  // then clamps it.
  const Vec2 offset = (middle - content->LocalRect().UpperLeft()) * Vec2(1, -1) - GetFrame().Size() * 0.5f;
  for (int axis : {0, 1}) JumpTo(axis, offset[axis]);
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  if (!content) return;
  dragging = true;
  // Measured in the window's frame, because the content's own moves with the drag.
  grabPoint = GetFrame().FromScreen(pointer.position);
  grabOffset = Offset();
  velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  if (!dragging) return;
  const Vec2 wanted = grabOffset + (GetFrame().FromScreen(pointer.position) - grabPoint) * Vec2(-1, 1);
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float within = std::clamp(wanted[axis], 0.0f, Travel(axis));
    const float beyond = wanted[axis] - within;
    // The pull weakens with distance: 220 past the end shows as 55, and no pull reaches 110.
    SetOffset(axis, within + stretch * beyond / (std::abs(beyond) + 2 * stretch));
  }
}

void ScrollView::OnWheel(float notches) {
  const int axis = vertical ? 1 : 0;
  if (content && Scrolls(axis)) JumpTo(axis, Offset()[axis] - notches * wheelStep);
}

void ScrollView::OnDisable() {
  dragging = false;
  velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging) {
    // Blends in the latest speed, a third of it at 60 frames a second, so that one uneven frame
    // does not decide the throw.
    velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, seconds * 20);
  } else {
    for (int axis : {0, 1}) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  }
  if (bar) PlaceBar();
  if (const Vec2 offset = Offset(); std::exchange(lastOffset, offset) != offset) onScrolled.Raise();
}

void ScrollView::Coast(int axis, float seconds) {
  const float offset = Offset()[axis] + velocity[axis] * seconds;
  const float within = std::clamp(offset, 0.0f, Travel(axis));
  // At rest within the ends there is nothing to do. Content that has shrunk can leave the offset
  // outside with no speed, and that still springs back.
  if (offset == within && velocity[axis] == 0) return;

  const float beyond = std::clamp(offset - within, -stretch, stretch) * std::exp(-stiffness * seconds);
  velocity[axis] *= std::exp((offset == within ? -friction : -2 * stiffness) * seconds);
  if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
  // Snapping the last 0.2 lets the test above find it at rest, as the decay alone would go on
  // shrinking.
  SetOffset(axis, std::abs(beyond) < 0.2f ? within : within + beyond);
}

void ScrollView::PlaceBar() {
  const int axis = horizontal && !vertical ? 0 : 1;
  const float window = GetFrame().Size()[axis];
  // A window of 400 with 500 to travel gives a thumb of 4/9 of its track; the floor of 0.1 keeps
  // it visible for long content.
  const float share = Travel(axis) > 0 ? std::max(window / (window + Travel(axis)), 0.1f) : 1;
  Anchor span = bar->GetAnchor();
  // Clamped, so that an overshoot does not push the thumb out of its track.
  span.min[axis] = (1 - share) * Clamp01(axis == 0 ? HorizontalPosition() : VerticalPosition());
  span.max[axis] = span.min[axis] + share;
  if (span != bar->GetAnchor()) bar->SetAnchor(span);
}

}  // namespace engine
