/*
 * Walks the objects under a canvas to paint or measure them, and decides the order and presence of
 * the canvases themselves. `Visit` works out the first `Surroundings` and `VisitBranch` hands them
 * down the tree; `Paint` and `DrawnRects` are visitors on that walk. Enabled canvases register in
 * `enabledCanvases`, which `InOrder` sorts from back to front. For signs that give way,
 * `LookForRoom` sets `wanted` from the measured rectangles, and `GiveWay` moves `presence` towards
 * it.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Batch.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/KeptClear.h"
#include "platform/Platform.h"

namespace engine {
namespace {

std::vector<Handle<Canvas>> enabledCanvases;

Vec2 ScreenSize() {
  const platform::Screen& screen = platform::Current().screen;
  // At least one pixel each way, so that a window without size gives neither a scale of zero nor
  // an empty screen rectangle.
  return glm::max(Vec2(screen.width, screen.height), Vec2(1));
}

Mat3 LocalTransform(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  const Vec3 position(Vec2(object.LocalPosition()), 1);
  if (object.LocalRotation() == NoRotation) return {Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), position};
  const Mat3 turn = glm::mat3_cast(object.LocalRotation());
  // Only the x and y of the turned axes are kept, so a turn out of the plane shows as
  // foreshortening: 60 degrees about y halves the width.
  return {Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0), position};
}

void Obey(const Group& group, Canvas::Surroundings& surroundings) {
  if (!group.IsEnabled()) return;
  // Nested groups multiply: two at 0.5 leave 0.25. A single group that lets the pointer through
  // does so for everything below it.
  surroundings.alpha *= group.Alpha();
  surroundings.blocksPointer = surroundings.blocksPointer && group.BlocksPointer();
}

// Takes the surroundings by value, so what a branch changes does not reach its siblings. An object
// is visited before its children, which are thus painted over it.
void VisitBranch(SceneObject& object, Canvas::Surroundings surroundings, const Canvas::Visitor& visit) {
  if (const auto* group = object.Get<Group>()) Obey(*group, surroundings);
  visit(object, surroundings);
  if (object.Children().empty()) return;

  // Comes after the visit, so a clip cuts the children but not the graphic beside it.
  if (const auto* clip = object.Get<Clip>(); clip && clip->IsEnabled()) {
    const Rect window = BoundsOf(surroundings.transform, clip->GetFrame().LocalRect());
    surroundings.clip = Intersection(surroundings.clip, window);
  }
  const Mat3 own = surroundings.transform;
  for (const auto& child : object.Children()) {
    // A nested canvas is left out, with all below it: when enabled it has its own place in
    // `enabledCanvases`, and would otherwise be painted twice.
    if (!child->ActiveSelf() || child->Get<Canvas>()) continue;
    surroundings.transform = own * LocalTransform(*child);
    VisitBranch(*child, surroundings, visit);
  }
}

}  // namespace

void Canvas::Register(Registry& types) {
  types.Class<Canvas, Widget>("engine.Canvas").Field("order", &Canvas::order);
}

std::vector<Canvas*> Canvas::InOrder() {
  using Place = std::tuple<bool, int, float, Canvas*>;
  std::vector<Place> places;
  for (Canvas* canvas : enabledCanvases) {
    // False sorts before true, hence the negated first key. Distance is negated so that 30 comes
    // before 10.
    if (canvas) places.emplace_back(!canvas->IsInWorld(), canvas->order, -canvas->Distance(), canvas);
  }
  // Those in the world come first, then lower orders, then the farther.
  std::ranges::stable_sort(places, {}, [](const Place& place) {
    return std::tuple(std::get<0>(place), std::get<1>(place), std::get<2>(place));
  });
  std::vector<Canvas*> all;
  for (const Place& place : places) all.push_back(std::get<Canvas*>(place));
  return all;
}

float Canvas::ScreenScale() {
  const Vec2 scale = ScreenSize() / DesignSize;
  // The smaller ratio lets the whole design fit: a screen twice as wide and 1.5 times as high
  // gives 1.5.
  return std::min(scale.x, scale.y);
}

void Canvas::FollowScreen() {
  // No screen size is ever zero here, so the first call always counts as a change.
  static Vec2 fitted{0};
  if (std::exchange(fitted, ScreenSize()) == ScreenSize()) return;
  for (Canvas* canvas : InOrder()) canvas->GetFrame().InvalidateContent();
}

void Canvas::OnEnable() {
  enabledCanvases.emplace_back(this);
  Widget::OnEnable();
}

void Canvas::OnDisable() {
  std::erase_if(enabledCanvases, [this](Canvas* canvas) { return !canvas || canvas == this; });
}

bool Canvas::CoversScreen() const {
  return !IsInWorld() && !(Owner().Parent() && Owner().Parent()->GetInParents<Canvas>());
}

void Canvas::Visit(const Visitor& visit, bool asShown) {
  // Frames must be laid out first, since the walk reads their positions and rectangles.
  Frame::LayOutPending();
  const std::optional<Mat4> projection = WorldToScreen();
  if (!projection) return;
  const Mat3 toScreen = Flatten(*projection * Owner().WorldMatrix());
  // A canvas seen edge-on or scaled to nothing has no inverse, which the clip below needs to bring
  // the screen into canvas space.
  if (glm::determinant(toScreen) == 0) return;

  Surroundings surroundings{.toScreen = toScreen,
                            .clip = BoundsOf(glm::inverse(toScreen), {Vec2(0), ScreenSize()}),
                            .alpha = asShown ? Presence() : 1,
                            .blocksPointer = !asShown || Reachable()};
  // Groups above the canvas count as well. The walk starts with the parent because `VisitBranch`
  // obeys the canvas's own group.
  for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
    if (const auto* group = above->Get<Group>()) Obey(*group, surroundings);
  }
  VisitBranch(Owner(), surroundings, visit);
}

// Measures as if fully present. With its real presence, a sign faded to nothing would have no
// rectangles, would seem to have room, and would come and go without end.
std::vector<Rect> Canvas::DrawnRects() {
  std::vector<Rect> rects;
  Visit(
      [&](SceneObject& object, const Surroundings& surroundings) {
        const auto* graphic = object.Get<Graphic>();
        if (!graphic || !graphic->IsEnabled() || surroundings.alpha * graphic->Alpha() <= 0) return;
        const Rect drawn = Intersection(BoundsOf(surroundings.transform, graphic->GetFrame().LocalRect()),
                                        surroundings.clip);
        if (!IsEmpty(drawn)) rects.push_back(BoundsOf(surroundings.toScreen, drawn));
      },
      false);
  return rects;
}

void Canvas::Paint(Painter& painter) {
  const auto paintAll = [&] {
    painter.Begin(Density());
    Visit([&](SceneObject& object, const Surroundings& surroundings) {
      auto* graphic = surroundings.alpha > 0 ? object.Get<Graphic>() : nullptr;
      if (!graphic || !graphic->IsEnabled()) return;

      // Words may spill a little out of their frame.
      constexpr Insets spill{-24, -24, -24, -24};
      const Rect reach = BoundsOf(surroundings.transform, spill.Shrink(graphic->GetFrame().LocalRect()));
      if (IsEmpty(Intersection(reach, surroundings.clip))) return;

      painter.transform = surroundings.transform;
      painter.clip = surroundings.clip;
      painter.alpha = surroundings.alpha;
      graphic->Paint(painter);
    });
  };
  const int generation = Atlas::Instance().Generation();
  paintAll();
  // If the atlas grew or started over midway, texture coordinates already painted are out of date,
  // so the canvas is painted again.
  if (Atlas::Instance().Generation() != generation) paintAll();
}

void Canvas::Render(View& view, bool depthTest) {
  static Painter painter;
  Paint(painter);
  DrawBatch(painter, view.worldToClip * Owner().WorldMatrix(), depthTest, view);
}

void WorldCanvas::Register(Registry& types) {
  types.Class<WorldCanvas, Canvas>("engine.WorldCanvas")
      .Field("detail", &WorldCanvas::detail)
      .Field("occluded", &WorldCanvas::occluded)
      .Field("givesWay", &WorldCanvas::givesWay)
      .Property("Presence", &WorldCanvas::Presence);
}

void WorldCanvas::GiveWay(float seconds) {
  // Looking is dearer than fading, so the signs are looked at twenty times a second and fade in every frame.
  // A tenth of a second to come or go: quick enough that nothing lingers under a counter while the city
  // slides, slow enough that a sign at an edge does not flicker.
  constexpr float lookEvery = 0.05f;
  constexpr float perSecond = 10;
  // Starts full, so that the first call looks at once.
  static float sinceLooked = lookEvery;
  sinceLooked += seconds;
  if (sinceLooked >= lookEvery) {
    sinceLooked = 0;
    LookForRoom();
  }
  // At 60 frames a second a step is about 0.17, so a sign comes or goes in six frames. The bounds
  // below stop it exactly at `wanted`.
  const float step = seconds * perSecond;
  for (const Handle<Canvas>& canvas : enabledCanvases) {
    auto* sign = canvas ? dynamic_cast<WorldCanvas*>(canvas.Get()) : nullptr;
    if (!sign || !sign->givesWay) continue;
    sign->presence = sign->wanted > sign->presence ? std::min(sign->wanted, sign->presence + step)
                                                   : std::max(sign->wanted, sign->presence - step);
  }
}

void WorldCanvas::LookForRoom() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // Most signs of a city stand well off the screen: they are left as they are, unmeasured. No sign reaches
  // farther from its middle than half the screen.
  const Vec2 screen = ScreenSize();
  // On a screen of 1920 by 1080 this runs from (-960, -540) to (2880, 1620).
  const Rect near{-screen / 2.0f, screen * 1.5f};

  std::vector<WorldCanvas*> signs;
  for (Canvas* canvas : InOrder()) {
    auto* sign = dynamic_cast<WorldCanvas*>(canvas);
    if (sign && sign->givesWay && near.Contains(Vec2(camera->WorldToScreenPoint(sign->Owner().Position())))) {
      signs.push_back(sign);
    }
  }
  if (signs.empty()) return;
  const std::vector<Rect> keptClear = KeptClear::Shown();

  // From the front, where the signs that are drawn last stand.
  std::vector<Rect> inFront;
  for (auto each = signs.rbegin(); each != signs.rend(); ++each) {
    WorldCanvas& sign = **each;
    const std::vector<Rect> parts = sign.DrawnRects();
    const auto meets = [&](const std::vector<Rect>& others) {
      return std::ranges::any_of(parts, [&](const Rect& part) {
        return std::ranges::any_of(others,
                                   [&](const Rect& other) { return !IsEmpty(Intersection(part, other)); });
      });
    };
    sign.covered = meets(keptClear);
    // Meeting a kept clear area outweighs meeting a sign in front. A sign without rectangles meets
    // nothing and gets 1.
    sign.wanted = sign.covered ? 0 : meets(inFront) ? Faded : 1;
    // A covered sign will not show, so it takes no room from those behind it; a merely faded one
    // still does.
    if (!sign.covered) std::ranges::copy(parts, std::back_inserter(inFront));
  }
}

float WorldCanvas::Distance() const {
  const Camera* camera = Camera::Main();
  // Without a camera all distances are equal, and `order` alone decides among the signs.
  return camera ? DistanceFrom(*camera).value_or(0) : 0;
}

std::optional<float> WorldCanvas::DistanceFrom(const Camera& camera) const {
  return camera.WorldToScreenPoint(Owner().Position()).z;
}

std::optional<Mat4> WorldCanvas::WorldToScreen() const {
  const Camera* camera = Camera::Main();
  // Also turns away a null camera, which is dereferenced below.
  if (!IsSeenBy(camera)) return {};
  const Vec3 half(ScreenSize() * 0.5f, 1);
  // Takes clip space, from -1 to 1, to pixels: on a screen 1920 wide, -1 lands on 0 and 0.5 on
  // 1440.
  return glm::scale(glm::translate(Mat4(1), half), half) * camera->WorldToClip();
}

bool WorldCanvas::IsSeenBy(const Camera* camera) const {
  return camera && IsActiveAndEnabled() && camera->Shows(Owner());
}

}  // namespace engine
