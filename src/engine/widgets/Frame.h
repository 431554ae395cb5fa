#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Insets.h"

namespace engine {

class Layout;

/// The rectangle of a widget, anchored within the nearest frame above it. It sets its object's position;
/// moving the object moves the frame in turn. Whatever reports geometry lays out first.
class Frame : public Component {
public:
  /// A width or height that follows the content, or the parent when there is no content.
  static constexpr float Fit = -1;

  static void Register(Registry& types);
  /// Lays out every frame that has changed. Happens by itself once a frame.
  static void LayOutPending();

  const Anchor& GetAnchor() const { return anchor; }
  void SetAnchor(Anchor value);
  /// Holds on the axes where the anchor stretches.
  const Insets& Margin() const { return margin; }
  void SetMargin(Insets value);
  /// Where in the rectangle the object stands, turns and scales.
  Vec2 Pivot() const { return pivot.x < 0 ? Vec2(0.5f) : pivot; }
  void SetPivot(Vec2 value);

  /// The offset from the anchor; in a layout, of the pivot from the parent's upper left corner.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value);

  Vec2 Size() { return LocalRect().Size(); }
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  /// Holds on the axes where the anchor does not stretch. Either may be `Fit`.
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetSize({width, size.value.y}); }
  void SetHeight(float height) { SetSize({size.value.x, height}); }

  /// Around the object's own origin.
  const Rect& LocalRect();
  /// The upright bounds of this frame in another object's space.
  Rect RectIn(const SceneObject& space);
  /// The upright bounds in screen pixels.
  Rect ScreenRect();
  /// A screen pixel in the object's own space.
  Vec2 FromScreen(Vec2 point);

  /// Whether its size depends on what it holds.
  bool FollowsContent() const;
  /// Tells the frame that what it holds may want another size.
  void InvalidateContent();
  /// Lays this frame out afresh, at once.
  void Rebuild();

  // For layouts

  float MeasureWidth() const;
  float MeasureHeight(float width) const;
  bool Fits(int axis) const { return size.value[axis] < 0; }
  float Grow() const { return grow; }
  bool IsFloating() const { return floating; }
  /// Puts the frame in a rectangle of its parent's space.
  void Occupy(const Rect& place);

private:
  /// In data: one number for a square, or [width, height], where either may be `fit`.
  struct Extent {
    Vec2 value{Fit};
  };

  void OnCreate() override;
  void OnEnable() override { Invalidate(); }
  void OnParentChanged() override { Invalidate(); }

  void Invalidate();
  void Enqueue();
  Layout* Arranger() const;
  std::optional<float> Content(int axis, float width) const;
  Rect ParentRect() const;
  Rect AnchoredRect() const;
  void Settle();
  void MoveTo(const Rect& place);
  static void SettleChildren(const SceneObject& parent);

  Anchor anchor;
  Vec2 at{0};
  Extent size;
  Insets margin;
  /// Left out, the frame lines up with its anchor (top to top, say) and turns about its middle.
  Vec2 pivot{-1};
  float grow = 0;         ///< Its share of a row's or column's spare room.
  bool floating = false;  ///< Anchored as usual although the parent is a layout.

  Vec2 placed{0};  ///< The position last given to the object; any other is somebody's move.
  Rect rect;
  std::optional<Rect> slot;  ///< From the parent's layout.
  bool stale = true;
  bool queued = false;
};

}  // namespace engine
