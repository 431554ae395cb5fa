/*
 * Follows one finger through a small state machine: `Press` starts a gesture, `Move` may turn it
 * into a drag, and `Release` ends it as a tap if it never became one. `oldPos` holds the press
 * position until dragging starts, then the last position reported.
 */
#include "core/input/InputManager.h"

#include <utility>

#include "core/device/InputUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

void InputManager::Register(engine::Registry& types) {
  types.Class<ITapable>("ITapable");
  types.Class<InputManager, engine::Component>("InputManager")
      .Field("raycastLayer", &InputManager::raycastLayer)
      .Field("minDragDistance", &InputManager::minDragDistance);
}

ITapable* InputManager::TapOnObject(engine::Vec2 screenPosition) const {
  constexpr float reach = 1000;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  const auto hit = engine::Raycast(camera->ScreenPointToRay(screenPosition), reach, raycastLayer);
  // The collider may sit on a child, so the search climbs from its owner to the parents.
  return hit ? hit->collider->Owner().GetInParents<ITapable>() : nullptr;
}

void InputManager::OnUpdate() {
  const engine::Input::Pointer& finger = engine::Input::Finger();
  if (finger.pressed) {
    Press(finger.position);
  } else if (finger.held || finger.released) {
    // The release position goes through `Move` first, so a last jump beyond the threshold ends as
    // a drag and not as a tap.
    Move(finger.position);
  }
  if (finger.released) Release(finger.position);
}

void InputManager::Press(engine::Vec2 position) {
  gesture = InputUtils::IsPointerOverUI() ? Gesture::None : Gesture::Pressed;
  oldPos = position;
}

void InputManager::Move(engine::Vec2 position) {
  // Pressed at x = 100, a finger at 120 is still a tap in the making. At 135 it has moved 35 > 30,
  // and the first `OnDrag` covers the whole way from 100 to 135.
  if (gesture == Gesture::Pressed && glm::distance(oldPos, position) > minDragDistance)
    gesture = Gesture::Dragging;
  if (gesture == Gesture::Dragging && position != oldPos)
    OnDrag.Raise(std::exchange(oldPos, position), position);
}

void InputManager::Release(engine::Vec2 position) {
  // The gesture is reset even when the tap is dropped for ending over a widget.
  if (std::exchange(gesture, Gesture::None) != Gesture::Pressed || InputUtils::IsPointerOverUI()) return;
  if (ITapable* target = TapOnObject(position)) return target->OnTapped();
  OnTap.Raise(position);
}
