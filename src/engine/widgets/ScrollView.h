#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A window on a larger frame, which follows the finger, coasts, and springs back from its ends. Disabled, it
/// still clips but does not move.
class ScrollView : public Widget, public IDragHandler {
public:
  static void Register(Registry& types);

  /// A child anchored `fill-top`, or `fill-left` when it scrolls sideways.
  Frame& Content() const { return *content; }
  Frame& Viewport() const { return GetFrame(); }
  /// Whether the content is larger than the window.
  bool CanScroll() const { return Travel(0) > 0 || Travel(1) > 0; }

  /// 1 at the top, 0 at the bottom.
  float VerticalPosition() const { return 1 - Progress(1); }
  void SetVerticalPosition(float value) { JumpTo(1, (1 - value) * Travel(1)); }
  /// 0 at the left, 1 at the right.
  float HorizontalPosition() const { return Progress(0); }
  void SetHorizontalPosition(float value) { JumpTo(0, value * Travel(0)); }
  /// Brings a frame of the content as near to the middle as it can come.
  void ScrollTo(Frame& item);
  void StopMovement() { velocity = Vec2(0); }
  void SetHorizontal(bool value) { horizontal = value; }
  void SetVertical(bool value) { vertical = value; }

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnWheel(float notches) override;

  /// The content has moved.
  Callbacks<> onScrolled;

private:
  void OnDisable() override;
  void OnLateUpdate() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float Travel(int axis) const;
  float Progress(int axis) const;
  /// How far the window is from the content's upper left corner.
  Vec2 Offset() const;
  void SetOffset(int axis, float offset);
  void JumpTo(int axis, float offset);
  void Coast(int axis, float seconds);
  void PlaceBar();

  Handle<Frame> content;
  Handle<Frame> bar;  ///< Optional: the thumb, which slides within its parent.
  bool horizontal = false;
  bool vertical = true;

  bool dragging = false;
  Vec2 grabPoint{0};
  Vec2 grabOffset{0};
  Vec2 lastOffset{0};
  Vec2 velocity{0};
};

}  // namespace engine
