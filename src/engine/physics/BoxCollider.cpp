/*
 * Casts rays against boxes that turn and scale with their objects, and reports finger presses on
 * them. Enabled colliders join a roster, which Raycast searches for the nearest hit. Registering
 * the class also adds the input system that casts a ray through the pressed point.
 */
#include "engine/physics/BoxCollider.h"

#include <limits>

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Input.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Each camera without a target casts its own ray, so one press can raise the event more than once.
void DeliverPress() {
  if (!Input::Finger().pressed) return;
  for (const Camera* camera : Camera::All()) {
    if (camera->target) continue;
    const auto hit =
        Raycast(camera->ScreenPointToRay(Input::Finger().position), camera->farClip, camera->layers);
    if (hit) Guarded([&] { hit->collider->OnPressed.Raise(); });
  }
}

}  // namespace

void BoxCollider::Register(Registry& types) {
  types.Class<BoxCollider, Component>("engine.BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("onPressed", &BoxCollider::OnPressed);
  World::Instance().AddSystem(World::Phase::Input, DeliverPress);
}

void BoxCollider::OnEnable() { Roster<BoxCollider>::Join(this); }
void BoxCollider::OnDisable() { Roster<BoxCollider>::Leave(this); }

Bounds BoxCollider::WorldBounds() const {
  return Bounds::Around(center, size).Transformed(Owner().WorldMatrix());
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // Such a matrix has no inverse, so an object scaled to 0 along an axis cannot be hit.
  if (determinant(Owner().WorldMatrix()) == 0) return std::nullopt;
  const Mat4 toLocal = inverse(Owner().WorldMatrix());
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
  // Left unnormalised, so that distances found in the box's space also hold along the world ray.
  const Vec3 direction = toLocal * Vec4(ray.direction, 0);

  float enters = -std::numeric_limits<float>::infinity();
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = std::abs(size[axis]) / 2;
    // The ray runs parallel to this pair of faces, so it misses unless it starts between them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    // From -5 in direction 1 with a half of 0.5, the middle is at 5 and the reach 0.5: the ray
    // enters at 4.5 and leaves at 5.5.
    const float middle = -origin[axis] / direction[axis];
    const float reach = half / std::abs(direction[axis]);
    enters = std::max(enters, middle - reach);
    leaves = std::min(leaves, middle + reach);
  }
  return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (BoxCollider* collider : Roster<BoxCollider>::All()) {
    if ((collider->Owner().Layer() & layers) == 0) continue;
    const std::optional<float> distance = collider->Intersect(ray);
    if (!distance || *distance > maxDistance) continue;
    // Lowering the limit rules out farther colliders; at equal distance the later one in the
    // roster wins.
    maxDistance = *distance;
    nearest = {collider, *distance, ray.PointAt(*distance)};
  }
  return nearest;
}

}  // namespace engine
