#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

/// Takes the city's picture for the prestige screen.
class PrestigePreviewCamera : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void TakePlus();
  void Take() {}
  /// For an `Image`'s `SetTexture`.
  const std::shared_ptr<engine::Texture>& Picture() const { return picture; }

private:
  void OnCreate() override;

  engine::Handle<engine::Camera> cam;
  engine::Vec2 pictureSize{512};
  std::shared_ptr<engine::Texture> picture;
};
