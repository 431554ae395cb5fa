/*
 * Plays a looping wiggle: a pause, a few swings out and back, then the same again until told to
 * stop. The shaking flag holds the last request, so asking twice for the same state leaves the
 * running tween undisturbed.
 */
#include "ui/widgets/ButtonShaking.h"

#include <utility>

#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"

void ButtonShaking::Register(engine::Registry& types) {
  types.Class<ButtonShaking, engine::Component>("ButtonShaking")
      .Field("angle", &ButtonShaking::angle)
      .Field("interval", &ButtonShaking::interval)
      .Field("loopCount", &ButtonShaking::loopCount)
      .Field("selfShaking", &ButtonShaking::selfShaking)
      .Method("Shake", &ButtonShaking::Shake)
      .Method("ForceShake", &ButtonShaking::ForceShake);
}

void ButtonShaking::Shake(bool shake) {
  if (std::exchange(shaking, shake) == shake) return;
  constexpr engine::Vec3 upright{0};
  // The loop never ends by itself, so it is killed before another tween turns the same object.
  engine::Tween::Kill(this);
  engine::Tween tween(this);
  if (!shaking) {
    tween.Rotate(upright, 0.1f);
    return;
  }
  tween.Wait(interval);
  for (int i = 0; i < loopCount; ++i) tween.Rotate(angle, 0.15f).Rotate(upright, 0.1f);
  tween.Loops(engine::Tween::Forever);
}

void ButtonShaking::ForceShake() {
  // Clearing the flag makes the next call count as a change and get past its early return.
  shaking = false;
  Shake(true);
}

void ButtonShaking::OnStart() {
  if (selfShaking) StartRoutine(ShakeSoon());
}

engine::Routine ButtonShaking::ShakeSoon() {
  // The tween opens with a wait of its own, so with an interval of 2 the first swing comes about 4
  // seconds after the start.
  co_await engine::Seconds(interval);
  Shake(true);
}
