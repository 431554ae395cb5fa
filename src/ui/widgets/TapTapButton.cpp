/*
 * Counts taps in a window of one second that opens with the first tap, and raises onClick when the
 * count reaches the rate.
 */
#include "ui/widgets/TapTapButton.h"

#include "core/time/TimeUtils.h"
#include "engine/reflection/Registry.h"

void TapTapButton::Register(engine::Registry& types) {
  types.Class<TapTapButton, engine::Component>("TapTapButton")
      .Field("rate", &TapTapButton::rate)
      .Field("onClick", &TapTapButton::onClick);
}

void TapTapButton::OnPointerClick(const engine::PointerEvent&) {
  if (const double now = TimeUtils::CurrentSeconds(); now - stamp > 1) {
    count = 0;
    stamp = now;
  }
  if (++count < rate) return;
  onClick.Raise();
  // A zero stamp lies far in the past, so the next tap opens a new series.
  stamp = 0;
}
