/*
 * Plays the steps of a tween against elapsed time, pass by pass. Advance limits the time to the
 * pass, ShowPass picks the steps whose turn it is, in reverse on a yoyo's way back, and time left
 * over flows into the next pass. Callbacks can end the timeline midway, so Running is asked
 * repeatedly.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Guarded.h"

namespace engine {

float Timeline::Length() const {
  float length = 0;
  for (const Step& step : steps) length = std::max(length, step.End());
  return length;
}

void Timeline::Advance(float seconds) {
  const float length = Length();
  elapsed += seconds;
  bool finished = false;
  while (Running()) {
    ShowPass(std::min(elapsed, length), length);
    if (elapsed < length) break;

    elapsed -= length;
    finished = ++pass >= passes && passes >= 0;
    if (finished) break;
    for (Step& step : steps) step.done = false;
    if (length <= 0) break;  // One pass a frame, or an endless tween would never return.
  }

  if (Running() && onUpdate) Guarded(onUpdate);
  // An onUpdate that stops the tween also prevents onComplete.
  if (!Running() || !finished) return;
  ended = true;
  if (onComplete) Guarded(onComplete);
}

void Timeline::Complete() {
  if (passes < 0) ended = true;
  while (Running()) Advance(std::numeric_limits<float>::max());
}

void Timeline::ShowPass(float elapsedInPass, float length) {
  const bool backwards = yoyo && pass % 2 == 1;
  const float now = backwards ? length - elapsedInPass : elapsedInPass;
  for (std::size_t i = 0; i < steps.size() && Running(); ++i) {
    Step& step = steps[backwards ? steps.size() - 1 - i : i];
    if (step.done || (backwards ? now > step.End() : now < step.start)) continue;

    step.done = backwards ? now <= step.start : now >= step.End();
    const float edge = backwards ? 0 : 1;
    // A finished step shows its exact edge, which also spares a step of no duration the division
    // by 0.
    Show(step, step.done ? edge : (now - step.start) / step.duration);
  }
}

void Timeline::Show(Step& step, float share) {
  if (!step.subject.Alive()) {
    ended = true;
    return;
  }
  Guarded([&] {
    // Made once and kept, so later passes repeat the same path.
    if (!step.track) step.track = step.begin();
    step.track(step.ease(share));
  });
}

}  // namespace engine
