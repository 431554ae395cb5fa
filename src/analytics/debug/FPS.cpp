/*
 * Smooths the frame time and shows the rate that follows from it, adding the lowest and highest
 * rates after the first five seconds.
 */
#include "analytics/debug/FPS.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Text.h"

float SmoothFrameRate::Sample() {
  // The average starts at zero, so early rates come out far too high: a first frame of 0.02 s
  // gives 0.002 s, or 500 fps instead of 50. The extremes wait until this has worn off.
  deltaTime += (engine::Time::UnscaledDelta() - deltaTime) * 0.1f;
  return deltaTime > 0 ? 1 / deltaTime : 0;
}

void FPS::Register(engine::Registry& types) {
  types.Class<FPS, engine::Component>("FPS")
      .Field("text", &FPS::text)
      .Method("Show", &FPS::Show)
      .Method("Hide", &FPS::Hide)
      .Method("Toggle", &FPS::Toggle);
}

void FPS::OnUpdate() {
  constexpr float SettlingSeconds = 5;
  const float now = rate.Sample();
  shownFor += engine::Time::UnscaledDelta();
  if (shownFor <= SettlingSeconds) return text->SetText(engine::Format("{0:0} fps", now));
  lowest = std::min(lowest, now);
  highest = std::max(highest, now);
  text->SetText(engine::Format("{0:0} fps ({1:0} - {2:0})", now, lowest, highest));
}
