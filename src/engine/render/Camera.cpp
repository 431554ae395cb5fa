/*
 * Turns an orthographic camera's settings and its owner's pose into matrices, a view volume and
 * point conversions. PixelSize feeds Volume, which feeds both Projection and the screen
 * conversions, so they agree on the view's shape. Enabling joins a shared roster that Main
 * searches and All sorts, and disabling leaves it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/reflection/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Canvas.h"
#include "platform/Platform.h"

namespace engine {
namespace {

/// Scale does not stretch a view.
glm::mat3 Axes(const SceneObject& object) {
  const Mat4& world = object.WorldMatrix();
  return {normalize(Vec3(world[0])), normalize(Vec3(world[1])), normalize(Vec3(world[2]))};
}

}  // namespace

void Camera::Register(Registry& types) {
  types.Class<Camera, Component>("engine.Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("layers", &Camera::layers)
      .Field("depth", &Camera::depth)
      .Field("main", &Camera::main)
      .Field("clears", &Camera::clears)
      .Field("background", &Camera::background)
      .Field("target", &Camera::target)
      .Field("replacement", &Camera::replacement)
      .Field("finish", &Camera::finish)
      .Field("cached", &Camera::cached)
      .Method("Render", &Camera::Render);
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }
void Camera::OnDisable() { Roster<Camera>::Leave(this); }

Camera* Camera::Main() {
  const auto& cameras = Roster<Camera>::All();
  // If several are marked, the earliest in the roster wins, whatever its depth.
  const auto found = std::ranges::find_if(cameras, &Camera::main);
  return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
  // A copy, so that sorting leaves the roster alone. A camera with a target and depth 5 goes
  // before a screen camera of depth 0; ties keep the roster's order.
  std::vector<Camera*> cameras = Roster<Camera>::All();
  // Those with a target come first, since the others may show what they drew.
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* each) { return std::pair(!each->target, each->depth); });
  return cameras;
}

void Camera::Render() {
  // The target is noted now and the camera held by handle, since either may have changed or gone
  // by the time this runs.
  Renderer::Submit(target, [self = Handle<Camera>(this), into = target](Renderer& renderer) {
    if (!self) return;
    const Handle<Texture> usual = std::exchange(self->target, into);
    renderer.Draw(*self);
    self->target = usual;
  });
}

void Camera::CopyFrom(const Camera& other) {
  orthographicSize = other.orthographicSize;
  nearClip = other.nearClip;
  farClip = other.farClip;
  layers = other.layers;
  depth = other.depth;
  clears = other.clears;
  background = other.background;
  target = other.target;
  replacement = other.replacement;
  finish = other.finish;
  cached = other.cached;
}

glm::ivec2 Camera::PixelSize() const {
  const platform::Screen& screen = platform::Current().screen;
  // At least 1 each way, because Volume and the point conversions divide by it.
  return max(target ? target->Size() : glm::ivec2(screen.width, screen.height), 1);
}

Bounds Camera::Volume() const {
  const Vec2 pixels = PixelSize();
  // The size is the half height of a view shaped like the design. A narrower one keeps that width and
  // grows taller, so that a tall phone sees as much of the city across as any other.
  const float designShape = Canvas::DesignSize.x / Canvas::DesignSize.y;
  // Were the design 2:1 and the size 5, a 500 by 1000 screen would stretch by 2 * 1000 / 500 = 4,
  // making half (10, 20): the design's own width. Wider screens stay at 1 and see more at the
  // sides.
  const float stretch = std::max(1.0f, designShape * pixels.y / pixels.x);
  const Vec2 half = pixels * (orthographicSize * stretch / pixels.y);
  return {Vec3(-half, nearClip), Vec3(half, farClip)};
}

Mat4 Camera::WorldToCamera() const {
  // Transposing inverts a rotation; the last column then brings the owner's position to the
  // origin.
  const glm::mat3 turn = transpose(Axes(Owner()));
  Mat4 matrix(turn);
  matrix[3] = Vec4(-(turn * Owner().Position()), 1);
  return matrix;
}

Mat4 Camera::Projection() const {
  const auto [low, high] = Volume();
  // Near maps to -1 and far to 1, the cube that DrawList culls against.
  return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = WorldToCamera() * Vec4(world, 1);
  const Bounds volume = Volume();
  return {Vec2((local - volume.min) / volume.Size()) * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // Undoes WorldToScreenPoint: x = 600 of 800 pixels is 0.75 - 0.5 = 0.25 of the view's width
  // right of its centre.
  const Vec2 across = (Vec2(screen) / Vec2(PixelSize()) - 0.5f) * Vec2(Volume().Size());
  return Owner().Position() + Axes(Owner()) * Vec3(across, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return {ScreenToWorldPoint({screen, nearClip}), Axes(Owner())[2]};
}

}  // namespace engine
