#pragma once

#include "engine/render/Camera.h"

namespace tools {

/// Keeps the view of the camera beside it no narrower, or no wider, than it is on a reference screen.
class CameraExtra : public engine::Component {
public:
  enum class Limit { NoNarrower, NoWider };

  static void Register(engine::Registry& types);

private:
  void OnCreate() override { firstSize = Owner().Get<engine::Camera>()->orthographicSize; }
  void OnUpdate() override;

  float referenceAspect = 9.0f / 16;
  Limit limit = Limit::NoNarrower;
  float firstSize = 0;
  glm::ivec2 resolution{0};
};

/// Finds the point that one camera shows where the other shows a given one.
class CameraExchange : public engine::Component {
public:
  static void Register(engine::Registry& types);

  engine::Vec3 ToMain(engine::Vec3 point) const {
    return mainCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(point));
  }
  engine::Vec3 ToUI(engine::Vec3 point) const {
    return uiCamera->ScreenToWorldPoint(mainCamera->WorldToScreenPoint(point));
  }

private:
  engine::Handle<engine::Camera> uiCamera;
  engine::Handle<engine::Camera> mainCamera;
};

}  // namespace tools
