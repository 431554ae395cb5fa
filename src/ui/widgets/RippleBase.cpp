/*
 * Runs the press animation and decides which clicks count. Each zoom starts from the current scale
 * factor, so a release halfway through a press turns back smoothly.
 */
#include "ui/widgets/RippleBase.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void RippleBase::Register(engine::Registry& types) {
  types.Class<RippleBase, engine::Component>("RippleBase")
      .Field("invokeOnce", &RippleBase::invokeOnce)
      .Field("activeScale", &RippleBase::activeScale)
      .Field("interactable", &RippleBase::interactable)
      .Field("realtime", &RippleBase::realtime)
      .Property("ScaleFactor", &RippleBase::ScaleFactor)
      .Method("ResetInvokeState", &RippleBase::ResetInvokeState);
}

void RippleBase::OnPointerDown(const engine::PointerEvent&) {
  // Only the press is guarded. The release is not, so a button switched off while held still
  // shrinks back.
  if (interactable) ZoomTo(activeScale, ZoomOutTime);
}

void RippleBase::OnPointerClick(const engine::PointerEvent&) {
  // The qualified call bypasses overrides, so this class's own rule holds here whatever a subclass
  // answers.
  if (!RippleBase::AnswersTaps()) return;
  // Set before the handler runs, so a handler that calls ResetInvokeState keeps its effect.
  invoked = true;
  OnClicked();
}

void RippleBase::OnDisable() {
  zoom.Stop();
  SetScaleFactor(1);
}

void RippleBase::ZoomTo(float factor, float duration) {
  zoom.Stop();
  if (factor != scaleFactor) zoom = StartRoutine(Zoom(scaleFactor, factor, duration));
}

engine::Routine RippleBase::Zoom(float from, float to, float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += realtime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    SetScaleFactor(elapsed < duration ? engine::Lerp(from, to, elapsed / duration) : to);
    co_await engine::NextFrame();
  }
}

void RippleBase::SetScaleFactor(float factor) {
  // Swaps the old factor for the new one: an object at scale 2 goes to 2.4 at factor 1.2, and back
  // to 2 at factor 1. A factor must never be zero, since the next call divides by it.
  Owner().SetLocalScale(Owner().LocalScale() * (factor / scaleFactor));
  scaleFactor = factor;
}
