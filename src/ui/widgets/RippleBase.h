#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

/// A button that swells while it is pressed. The swelling multiplies whatever scale its object has.
class RippleBase : public engine::Component, public engine::IPointerHandler {
public:
  static constexpr float ZoomOutTime = 0.1f;
  static constexpr float ZoomInTime = 0.1f;

  static void Register(engine::Registry& types);

  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override { ZoomTo(1, ZoomInTime); }
  void OnPointerClick(const engine::PointerEvent&) override;
  bool AnswersTaps() const override { return interactable && !(invokeOnce && invoked); }

  void ResetInvokeState() { invoked = false; }
  float ScaleFactor() const { return scaleFactor; }

  bool interactable = true;

protected:
  virtual void OnClicked() {}

  // A subclass that overrides these calls them too.
  void OnEnable() override { ResetInvokeState(); }
  void OnDisable() override;

  bool invokeOnce = false;  ///< One click for each time it is enabled.
  float activeScale = 1.2f;
  bool realtime = true;

private:
  void ZoomTo(float factor, float duration);
  engine::Routine Zoom(float from, float to, float duration);
  void SetScaleFactor(float factor);

  bool invoked = false;
  float scaleFactor = 1;
  engine::RoutineHandle zoom;
};
