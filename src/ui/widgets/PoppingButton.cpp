/*
 * Brings objects in and out by scaling them, killing the running tween first so that two pops
 * never pull at one object. PoppingButton adds the state: taps are allowed once growing has
 * finished and refused as soon as hiding begins.
 */
#include "ui/widgets/PoppingButton.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float PopSeconds = 0.5f;

}  // namespace

void PopIn(engine::SceneObject& object, std::function<void()> onComplete) {
  engine::Tween::Kill(object);
  // Shrunk before it is activated, so that it does not flash at its old size.
  object.SetLocalScale(engine::Vec3(0));
  object.SetActive(true);
  engine::Tween(object).Scale(1, PopSeconds).Eased(engine::Ease::OutBack).OnComplete(std::move(onComplete));
}

void PopOut(engine::SceneObject& object, std::function<void()> onComplete) {
  engine::Tween::Kill(object);
  engine::Tween(object).Scale(0, PopSeconds).OnComplete(std::move(onComplete));
}

void PutAway(engine::SceneObject& object) {
  engine::Tween::Kill(object);
  object.SetActive(false);
  object.SetLocalScale(engine::Vec3(0));
}

void PoppingButton::Appear() {
  showing = true;
  PopIn(Body(), [this] { clickable = true; });
}

void PoppingButton::Hide() {
  clickable = false;
  if (Body().ActiveSelf()) PopOut(Body(), [this] { HideImmediately(); });
}

void PoppingButton::HideImmediately() {
  showing = clickable = false;
  PutAway(Body());
}

// This class is no component itself, so the cast works only if the concrete class also derives
// from engine::Component; otherwise it throws std::bad_cast.
engine::SceneObject& PoppingButton::Body() { return dynamic_cast<engine::Component&>(*this).Owner(); }
