#pragma once

#include <optional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Frame.h"

namespace wex {

/// Sets the alpha of anything that has a colour, and keeps the rest of that colour.
struct AlphaExtension {
  static void SetAlpha(auto& target, float alpha) {
    auto color = target.GetColor();
    color.a = alpha;
    target.SetColor(color);
  }
};

struct ImageExtension : AlphaExtension {
  static void SetFade(auto& image, float alpha) { SetAlpha(image, alpha); }
};
using SpriteRendererExtension = AlphaExtension;
using TextExtension = AlphaExtension;
using TextMeshExtension = AlphaExtension;

/// Ray casts within the plane z = 0.
struct RayCastUtil {
  /// `direction` may have any length; one of none hits nothing.
  static std::optional<engine::RaycastHit> RayCast(engine::Vec2 origin, engine::Vec2 direction,
                                                   float distance, engine::LayerMask layers);
};

/// Builds pieces of the interface from code.
struct RectTransformUtil {
  /// The offsets lead from the anchor's lower left and upper right corners to the new frame's.
  static engine::Frame& Create(std::string name, engine::SceneObject& parent, engine::Anchor anchor,
                               engine::Vec2 offsetMin, engine::Vec2 offsetMax);
};

}  // namespace wex
