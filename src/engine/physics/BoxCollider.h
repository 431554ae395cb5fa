#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box that rays can hit while it is enabled.
class BoxCollider : public Component {
public:
  static void Register(Registry& types);

  /// Holds whether or not the collider is enabled and active.
  Bounds WorldBounds() const;
  /// How far along the ray it enters the box. A ray that starts inside misses.
  std::optional<float> Intersect(const Ray& ray) const;

  Vec3 center{0};
  Vec3 size{1};
  /// The finger came down on it, as a camera that shows its layer sees it; also through the interface.
  Callbacks<> OnPressed;

private:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};
};

/// The nearest collider on one of the layers.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

}  // namespace engine
