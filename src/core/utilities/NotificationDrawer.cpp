/*
 * Shows queued messages one after another on a sliding panel. Show appends to `waiting` and starts
 * ShowWaiting only while `showing` is not set. That routine works through the queue, including
 * messages that are added while it runs.
 */
#include "core/utilities/NotificationDrawer.h"

#include "core/utilities/Routines.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Text.h"

void NotificationDrawer::Register(engine::Registry& types) {
  types.Class<NotificationDrawer, engine::Component>("NotificationDrawer")
      .Field("panel", &NotificationDrawer::panel)
      .Field("text", &NotificationDrawer::text)
      .Field("animationDuration", &NotificationDrawer::animationDuration)
      .Field("displayDuration", &NotificationDrawer::displayDuration)
      .Method("Show", &NotificationDrawer::Show);
}

void NotificationDrawer::Show(const std::string& message) {
  waiting.push_back(message);
  if (!showing) showing = StartRoutine(ShowWaiting());
}

engine::Routine NotificationDrawer::ShowWaiting() {
  // Each slide out ends with a share of exactly 0, so the next run reads the same place here.
  const engine::Vec2 hidden = panel->AnchoredPosition();
  const auto slide = [&](float share) {
    // For a height of 100, a share of 0.25 puts the panel 25 below its hidden place.
    panel->SetAnchoredPosition(hidden - engine::Vec2(0, panel->Height() * share));
  };
  for (; !waiting.empty(); waiting.pop_front()) {
    text->SetText(waiting.front());
    co_await Routines::Over(animationDuration, slide);
    co_await engine::Seconds(displayDuration);
    co_await Routines::Over(animationDuration, [&](float t) { slide(1 - t); });
  }
}
