/*
 * Coroutines for timed changes, most of them built on Over. Move, Scale and QuadraticBezier read
 * the starting value when they are called, not when they are awaited, so steps built together for
 * a Sequence share one start.
 */
#include "core/utilities/Routines.h"

#include "engine/scene/Time.h"

namespace Routines {

using engine::Lerp;
using engine::Routine;
using engine::Vec3;

Routine Over(float duration, std::function<void(float)> apply) {
  // A duration of 0 skips the loop, and with it the division.
  for (float passed = 0; passed < duration; passed += engine::Time::Delta()) {
    apply(passed / duration);
    co_await engine::NextFrame();
  }
  // Frames seldom land on the end: shares of 0, 0.4 and 0.8 still need this 1.
  apply(1);
}

Routine Delay(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

Routine Move(Subject object, Vec3 to, float duration) {
  return Over(duration, [=, from = object->Position()](float t) { object->SetPosition(Lerp(from, to, t)); });
}

Routine Scale(Subject object, Vec3 to, float duration) {
  return Over(duration,
              [=, from = object->LocalScale()](float t) { object->SetLocalScale(Lerp(from, to, t)); });
}

Routine QuadraticBezier(Subject object, Vec3 control, Vec3 to, float duration) {
  return Over(duration, [=, from = object->Position()](float t) {
    object->SetPosition(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  });
}

Routine Sequence(std::vector<Routine> steps) {
  for (Routine& step : steps) co_await step;
}

}  // namespace Routines
