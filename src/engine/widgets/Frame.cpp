/*
 * Works out each frame's rectangle and moves its object to match. A change only marks the frame
 * stale and queues it; under an enabled layout it goes to the parent's frame instead, since the
 * layout hands out the slots. `LayOutPending` empties the queue, settling each frame before those
 * below it, and whatever reports geometry calls it first. `placed` remembers the last position
 * written, which is how a move made by other code is told from the frame's own.
 */
#include "engine/widgets/Frame.h"

#include <utility>
#include <vector>

#include <glm/matrix.hpp>

#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "platform/Platform.h"

namespace engine {
namespace {

// Shared by all frames. `queued` keeps a frame from entering twice, and a handle may have gone
// empty by the time it is reached.
std::vector<Handle<Frame>> pending;

/// From an object's space to screen pixels; none while its canvas cannot be seen.
std::optional<Mat3> ToScreen(const SceneObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  const std::optional<Mat4> projection = canvas ? canvas->WorldToScreen() : Mat4(1);
  return projection ? std::optional(Flatten(*projection * object.WorldMatrix())) : std::nullopt;
}

}  // namespace

void Frame::Register(Registry& types) {
  types.Class<Extent>("engine.Frame.Extent")
      .Field("value", &Extent::value)
      .ReadWith([](Extent& into, const Node& node, Reader& reader) {
        const auto length = [&](const Node& one) {
          return one.Text() == "fit" ? Fit : reader.Get<float>(one);
        };
        // For example, [200, fit] becomes (200, -1), and a lone 80 becomes (80, 80).
        const bool pair = node.IsList() && node.items.size() == 2;
        into.value = pair ? Vec2(length(node.items[0]), length(node.items[1])) : Vec2(length(node));
      });
  types.Class<Frame, Component>("engine.Frame")
      .Order(-100)
      .Field("anchor", &Frame::anchor)
      .Field("at", &Frame::at)
      .Field("size", &Frame::size)
      .Field("margin", &Frame::margin)
      .Field("pivot", &Frame::pivot)
      .Field("grow", &Frame::grow)
      .Field("floating", &Frame::floating)
      .Field("placed", &Frame::placed)
      .Property("AnchoredPosition", &Frame::AnchoredPosition, &Frame::SetAnchoredPosition)
      .Property("Width", &Frame::Width, &Frame::SetWidth)
      .Property("Height", &Frame::Height, &Frame::SetHeight)
      .ReadWith([](Frame& into, const Node& node, Reader& reader) {
        // A bare text sets the anchor alone.
        node.IsText() ? reader.Read(node, into.anchor) : reader.ReadFields(node, into);
      });
}

void Frame::LayOutPending() {
  while (!pending.empty()) {
    // Swapped out first, because settling may queue more frames; the outer loop takes those in
    // another round.
    for (const Handle<Frame>& frame : std::exchange(pending, {})) {
      if (!frame) continue;
      frame->queued = false;
      // Settling a frame above may already have dealt with this one.
      if (frame->stale && frame->Owner().IsActive()) frame->Settle();
    }
  }
}

void Frame::SetAnchor(Anchor value) {
  anchor = value;
  Invalidate();
}

void Frame::SetMargin(Insets value) {
  margin = value;
  Invalidate();
}

void Frame::SetPivot(Vec2 value) {
  pivot = value;
  Invalidate();
}

void Frame::SetSize(Vec2 value) {
  if (std::exchange(size.value, value) != value) Invalidate();
}

Vec2 Frame::AnchoredPosition() {
  LayOutPending();
  const Vec2 position(Owner().LocalPosition());
  // The stored offset plus whatever the object has been moved since `placed` was written.
  if (!slot) return at + position - placed;
  return position - ParentRect().UpperLeft();
}

void Frame::SetAnchoredPosition(Vec2 value) {
  const Vec2 shift = value - AnchoredPosition();
  const Vec3 position = Owner().LocalPosition() + Vec3(shift, 0);
  at = slot ? at + Vec2(position) - placed : value;
  // Recorded so that `MoveTo` does not take this for somebody's move and work `at` out again from
  // a home that may have changed.
  placed = position;
  Owner().SetLocalPosition(position);
}

const Rect& Frame::LocalRect() {
  LayOutPending();
  // Inactive frames never enter the queue, so this one is placed on demand. It stays stale, and
  // those below it are settled once it is active.
  if (stale && !Owner().IsActive()) MoveTo(slot ? *slot : AnchoredRect());
  return rect;
}

Rect Frame::RectIn(const SceneObject& space) {
  const Rect& local = LocalRect();
  const std::optional<Mat3> from = ToScreen(Owner());
  const std::optional<Mat3> to = ToScreen(space);
  // A space scaled to nothing has no inverse, so the answer is an empty rectangle.
  if (!from || !to || glm::determinant(*to) == 0) return {};
  return BoundsOf(glm::inverse(*to) * *from, local);
}

Rect Frame::ScreenRect() {
  const Rect& local = LocalRect();
  const std::optional<Mat3> transform = ToScreen(Owner());
  return transform ? BoundsOf(*transform, local) : Rect();
}

Vec2 Frame::FromScreen(Vec2 point) {
  LayOutPending();
  const std::optional<Mat3> transform = ToScreen(Owner());
  return transform && glm::determinant(*transform) != 0 ? Apply(glm::inverse(*transform), point) : Vec2(0);
}

bool Frame::FollowsContent() const {
  // Where the anchor stretches, `Fit` has no effect unless a layout has given a slot.
  const auto follows = [this](int axis) { return Fits(axis) && (slot || !anchor.Stretches(axis)); };
  return follows(0) || follows(1);
}

void Frame::InvalidateContent() {
  // With a size of its own, the frame spares its parent's layout and only lays itself out again.
  if (FollowsContent()) {
    Invalidate();
  } else {
    Enqueue();
  }
}

void Frame::Rebuild() {
  // All are marked because settling stops at a frame that is neither stale nor changed.
  for (Frame* frame : Owner().GetAllInChildren<Frame>()) frame->stale = true;
  Invalidate();
  LayOutPending();
}

float Frame::MeasureWidth() const { return Fits(0) ? Content(0, 0).value_or(0) : size.value.x; }

float Frame::MeasureHeight(float width) const {
  return Fits(1) ? Content(1, width).value_or(0) : size.value.y;
}

void Frame::Occupy(const Rect& place) {
  // A layout may hand out the same slot again; nothing below is touched then.
  if (!stale && slot == place) return;
  slot = place;
  Settle();
}

void Frame::OnCreate() {
  // At once, so that whatever starts beside it finds the object in its place.
  if (!Arranger()) MoveTo(AnchoredRect());
}

void Frame::Invalidate() {
  stale = true;
  // The layout's frame may follow its content too, and then passes the change further up. This
  // frame is settled when it is given its slot.
  if (Layout* layout = Arranger()) {
    layout->GetFrame().InvalidateContent();
  } else {
    Enqueue();
  }
}

void Frame::Enqueue() {
  stale = true;
  // An inactive frame is only marked; `OnEnable` invalidates it again.
  if (Owner().IsActive() && !std::exchange(queued, true)) pending.emplace_back(this);
}

Layout* Frame::Arranger() const {
  auto* layout = floating || !Owner().Parent() ? nullptr : Owner().Parent()->Get<Layout>();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

std::optional<float> Frame::Content(int axis, float width) const {
  std::optional<float> length;
  for (const Widget* widget : Owner().GetAll<Widget>()) {
    const auto wanted = axis == 0 ? widget->ContentWidth() : widget->ContentHeight(width);
    // A layout outranks the picture behind it.
    if (dynamic_cast<const Layout*>(widget)) return wanted;
    // The largest wish of the enabled widgets wins; with no wish at all the result stays empty,
    // and callers choose what to fall back on.
    if (wanted && widget->IsEnabled()) length = std::max(length.value_or(0), *wanted);
  }
  return length;
}

Rect Frame::ParentRect() const {
  auto* parent = Owner().Parent() ? Owner().Parent()->GetInParents<Frame>() : nullptr;
  if (!parent) return {};
  // An active parent has its `rect` settled before its children, so it is read directly. Calling
  // `LocalRect` there would start another layout pass in the middle of this one.
  return parent->Owner().IsActive() ? parent->rect : parent->LocalRect();
}

// With a parent from -200 to 200, an anchor at the right edge and a width of 100, the span is the
// point 200. Without a pivot the alignment is 1, so the frame runs from 100 to 200, flush with the
// edge.
Rect Frame::AnchoredRect() const {
  const Rect parent = ParentRect();
  const Rect span{parent.min + parent.Size() * anchor.min, parent.min + parent.Size() * anchor.max};
  const Vec2 alignment = pivot.x < 0 ? anchor.min : pivot;

  Rect place = margin.Shrink(span);
  // Width comes first, since the height of the content is measured for it. On an axis that does
  // not stretch, the margin is overwritten.
  for (int axis : {0, 1}) {
    if (anchor.Stretches(axis)) continue;
    const float length =
        Fits(axis) ? Content(axis, place.Size().x).value_or(parent.Size()[axis]) : size.value[axis];
    place.min[axis] = span.min[axis] - length * alignment[axis];
    place.max[axis] = place.min[axis] + length;
  }
  return place;
}

void Frame::Settle() {
  // A frame keeps its slot under a layout that is only switched off.
  if (slot && !(Owner().Parent() && Owner().Parent()->Get<Layout>())) slot.reset();

  const Rect before = rect;
  // A frame that still waits for its first slot stays where it is.
  if (slot || !Arranger()) MoveTo(slot ? *slot : AnchoredRect());
  // Neither stale nor changed, so nothing below needs a visit.
  if (!std::exchange(stale, false) && rect == before) return;

  // The layout gives its children their slots first; the walk below then reaches floating children
  // and frames nested deeper.
  if (auto* layout = Owner().Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange(rect);
  SettleChildren(Owner());
}

void Frame::MoveTo(const Rect& place) {
  if (auto* canvas = Owner().Get<Canvas>(); canvas && canvas->CoversScreen()) {
    const platform::Screen& screen = platform::Current().screen;
    const Vec2 middle = Vec2(screen.width, screen.height) * 0.5f;
    const float scale = Canvas::ScreenScale();
    // In design units about the middle. A screen of 1080 by 1920 at scale 2 gives ±270 by ±480,
    // with the object at (540, 960).
    rect = {-middle / scale, middle / scale};
    placed = middle;
    Owner().SetLocalPosition({middle, 0});
    Owner().SetLocalScale(Vec3(scale));
    return;
  }

  const Vec2 extent = glm::max(place.Size(), Vec2(0));
  // The object's origin lies at the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
  rect = {-extent * Pivot(), extent * (1.0f - Pivot())};

  const Vec3 position = Owner().LocalPosition();
  const Vec2 home = place.min - rect.min;
  // Somebody moved the object: the move becomes the new offset. In a slot it is not taken up, and
  // the object returns to its place.
  if (!slot && Vec2(position) != placed) at = Vec2(position) - home;
  placed = home + at;
  if (Vec2(position) != placed) Owner().SetLocalPosition({placed, position.z});
}

void Frame::SettleChildren(const SceneObject& parent) {
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* frame = child->Get<Frame>()) {
      frame->Settle();
    } else {
      // An object without a frame is looked through, as `ParentRect` does on the way up.
      SettleChildren(*child);
    }
  }
}

}  // namespace engine
