#pragma once

#include <functional>

#include "engine/scene/Component.h"

class City;

namespace engine {
class Camera;
}

/// The camera's rig. It slides over the ground under the player's finger, and stays inside the city.
class CameraController : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Init(City& owner);
  engine::Camera& Camera();
  float OriginalCameraSize() const { return originalCameraSize; }

  /// Does nothing, and never calls back, while the camera is locked.
  void FocusTo(engine::Vec3 position, float duration, std::function<void()> onCompleted = {});
  void Focus(const engine::SceneObject& target) { Owner().SetPosition(target.Position()); }
  engine::Vec3 ClampCameraPos(engine::Vec3 position) const;

  void ZoomTo(float to, float duration);
  void ZoomOutFromOriginal(int steps);
  void ZoomOutOneStep();
  void ZoomImmediately(float ds);
  void Zoom(float ds);

  void SaveLastCamPos() const;
  void DeleteLastCamPos() const;

private:
  void OnDrag(engine::Vec2 previous, engine::Vec2 current);
  void OnLateUpdate() override;

  float zoomOutStep = 2;
  float maxZoomOut = 28;
  float sensitivity = 20;  ///< Units panned for a drag over the screen's height.
  float decelerate = 5;    ///< The rate at which the pan dies away, a second.

  engine::Vec2 change{0};  ///< The pan of one frame, along the rig's right and forward.
  engine::Handle<engine::Camera> cam;
  float originalCameraSize = 0;
  engine::Handle<City> city;
};
