/*
 * Keeps notifications under their codes and shows them once their due time has passed. No timer
 * runs here: a reminder waits until somebody calls ShowDue.
 */
#include "standins/plugin/Reminders.h"

#include <utility>

#include "engine/format/Format.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace standins {

void Reminders::Schedule(int code, int seconds, std::string title, std::string message) {
  platform::log::Info(engine::Format("[Plugin] Notification {0} in {1} s: {2}", code, seconds, message));
  pending[code] = {platform::Current().clock->UtcSeconds() + seconds, std::move(title), std::move(message)};
}

void Reminders::ShowDue() {
  // Showing and erasing happen in one pass, so a reminder is shown once; those not yet due stay
  // for a later call.
  std::erase_if(pending, [](const auto& entry) {
    const auto& [due, title, message] = entry.second;
    if (platform::Current().clock->UtcSeconds() < due) return false;
    platform::Current().desktop->Notify(title.empty() ? "Harrowby" : title, message);
    return true;
  });
}

}  // namespace standins
