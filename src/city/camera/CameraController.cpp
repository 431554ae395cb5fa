/*
 * Moves and zooms the rig that carries the city's camera. Init must come first, since it stores
 * the city whose bounds ClampCameraPos reads. A drag sets `change`, which OnLateUpdate adds to the
 * position and then shrinks, so that the pan runs on after the finger stops. Glides and most zooms
 * are tweens, and a new one kills the one before it on the same owner.
 */
#include "city/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "city/root/City.h"
#include "core/input/InputManager.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "economy/cities/CityData.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

using engine::Vec2;
using engine::Vec3;

void CameraController::Register(engine::Registry& types) {
  types.Class<CameraController, engine::Component>("CameraController")
      .Field("zoomOutStep", &CameraController::zoomOutStep)
      .Field("maxZoomOut", &CameraController::maxZoomOut)
      .Field("sensitivity", &CameraController::sensitivity)
      .Field("decelerate", &CameraController::decelerate)
      .Property("Camera", &CameraController::Camera)
      .Method("Focus", &CameraController::Focus)
      .Method("ZoomTo", &CameraController::ZoomTo)
      .Method("ZoomImmediately", &CameraController::ZoomImmediately);
}

// Without a stored position the rig stays where the scene put it. A stored one is clamped again
// before it is used.
void CameraController::Init(City& owner) {
  city = &owner;
  if (Vec3 stored{0}; Pellum::Settings::GetLastCamPos(owner.CityData().id, stored))
    Owner().SetPosition(ClampCameraPos(stored));
  InputManager::Instance()->OnDrag.Subscribe(this, &CameraController::OnDrag);
}

engine::Camera& CameraController::Camera() {
  // The original size is read at the first call, so it is 0 until something has asked for the
  // camera.
  if (!cam) {
    cam = Owner().GetInChildren<engine::Camera>();
    originalCameraSize = cam->orthographicSize;
  }
  return *cam;
}

// The height is dropped to 0, whatever the caller passes.
Vec3 CameraController::ClampCameraPos(Vec3 position) const {
  const Vec3 inside = glm::clamp(position, city->Min(), city->Max());
  return {inside.x, 0, inside.z};
}

void CameraController::OnDrag(Vec2 previous, Vec2 current) {
  if (Pellum::Settings::LockCamera()) return;
  // A drag of 108 pixels on a screen 1080 high gives 20 * 0.1 = 2 units. Each drag event replaces
  // the pan and does not add to it.
  change = sensitivity * (previous - current) / static_cast<float>(Camera().PixelSize().y);
}

void CameraController::OnLateUpdate() {
  if (glm::dot(change, change) < 1e-10f) return;
  Owner().SetPosition(ClampCameraPos(Owner().Position() + Owner().Rotation() * Vec3(change.x, 0, change.y)));
  // At a rate of 5, about 37% of the pan is left after 0.2 seconds.
  change *= engine::Clamp01(std::exp(-decelerate * engine::Time::Delta()));
}

// A glide belongs to the rig's object and a zoom to the controller, so that neither ends the other.
void CameraController::FocusTo(Vec3 position, float duration, std::function<void()> onCompleted) {
  if (Pellum::Settings::LockCamera()) return;
  engine::Tween::Kill(Owner());
  engine::Tween glide(Owner());
  glide.Move(ClampCameraPos(position), duration);
  if (onCompleted) glide.OnComplete(std::move(onCompleted));
}

void CameraController::ZoomTo(float to, float duration) {
  Logger::Log("CameraController", "ZoomOut({0}, {1})", to, duration);
  engine::Tween::Kill(this);
  // From a size of 27, a step of 2 asks for 29 and gets 28.
  engine::Tween(this).Value(Camera().orthographicSize, std::min(to, maxZoomOut), duration,
                            [this](float size) { Camera().orthographicSize = size; });
}

void CameraController::ZoomOutFromOriginal(int steps) {
  engine::Camera& camera = Camera();
  // Set before ZoomTo, which starts its tween from the current size.
  camera.orthographicSize = originalCameraSize;
  if (steps > 0) ZoomTo(originalCameraSize + zoomOutStep * static_cast<float>(steps), 1);
}

void CameraController::ZoomOutOneStep() { ZoomTo(Camera().orthographicSize + zoomOutStep, 1); }

void CameraController::ZoomImmediately(float ds) { Camera().orthographicSize += ds; }

void CameraController::Zoom(float ds) { ZoomTo(Camera().orthographicSize + ds, 0.5f); }

void CameraController::SaveLastCamPos() const {
  Pellum::Settings::SetLastCamPos(city->CityData().id, Owner().Position());
}

void CameraController::DeleteLastCamPos() const { Pellum::Settings::DeleteLastCamPos(city->CityData().id); }
