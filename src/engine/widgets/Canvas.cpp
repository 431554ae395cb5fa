#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Batch.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Group.h"
#include "platform/Platform.h"

namespace engine {
namespace {

std::vector<Handle<Canvas>> enabledCanvases;

Vec2 ScreenSize() {
  const platform::Screen& screen = platform::Current().screen;
  return glm::max(Vec2(screen.width, screen.height), Vec2(1));
}

Mat3 LocalTransform(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  const Vec3 position(Vec2(object.LocalPosition()), 1);
  if (object.LocalRotation() == NoRotation) return {Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), position};
  const Mat3 turn = glm::mat3_cast(object.LocalRotation());
  return {Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0), position};
}

void Obey(const Group& group, Canvas::Surroundings& surroundings) {
  if (!group.IsEnabled()) return;
  surroundings.alpha *= group.Alpha();
  surroundings.blocksPointer = surroundings.blocksPointer && group.BlocksPointer();
}

void VisitBranch(SceneObject& object, Canvas::Surroundings surroundings, const Canvas::Visitor& visit) {
  if (const auto* group = object.Get<Group>()) Obey(*group, surroundings);
  visit(object, surroundings);
  if (object.Children().empty()) return;

  if (const auto* clip = object.Get<Clip>(); clip && clip->IsEnabled()) {
    const Rect window = BoundsOf(surroundings.transform, clip->GetFrame().LocalRect());
    surroundings.clip = Intersection(surroundings.clip, window);
  }
  const Mat3 own = surroundings.transform;
  for (const auto& child : object.Children()) {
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
  std::vector<Canvas*> all(enabledCanvases.begin(), enabledCanvases.end());
  std::erase(all, nullptr);
  std::ranges::stable_sort(all, {},
                           [](Canvas* canvas) { return std::pair(!canvas->IsInWorld(), canvas->order); });
  return all;
}

float Canvas::ScreenScale() {
  const Vec2 scale = ScreenSize() / DesignSize;
  return std::min(scale.x, scale.y);
}

void Canvas::FollowScreen() {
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

void Canvas::Visit(const Visitor& visit) {
  Frame::LayOutPending();
  const std::optional<Mat4> projection = WorldToScreen();
  if (!projection) return;
  const Mat3 toScreen = Flatten(*projection * Owner().WorldMatrix());
  if (glm::determinant(toScreen) == 0) return;

  Surroundings surroundings{.clip = BoundsOf(glm::inverse(toScreen), {Vec2(0), ScreenSize()})};
  for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
    if (const auto* group = above->Get<Group>()) Obey(*group, surroundings);
  }
  VisitBranch(Owner(), surroundings, visit);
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
      .Field("occluded", &WorldCanvas::occluded);
}

std::optional<Mat4> WorldCanvas::WorldToScreen() const {
  const Camera* camera = Camera::Main();
  if (!IsSeenBy(camera)) return {};
  const Vec3 half(ScreenSize() * 0.5f, 1);
  return glm::scale(glm::translate(Mat4(1), half), half) * camera->WorldToClip();
}

bool WorldCanvas::IsSeenBy(const Camera* camera) const {
  return camera && IsActiveAndEnabled() && camera->Shows(Owner());
}

}  // namespace engine
