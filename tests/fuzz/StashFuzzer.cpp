// Whatever the stash's reader accepts must survive being stamped, written and read again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/queue/EventLocalStorage.h"

using namespace Tessaly::Sdk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EventList events;
  try {
    EventLocalStorage::Parse({reinterpret_cast<const char*>(data), size}, events);
  } catch (const std::runtime_error&) {
    // The events before the damage are restored all the same.
  }
  for (const SharedEvent& event : events) {
    ParseRoundTrip((*event)["generated_at"].ToString());
    event->CollectAttemptNumber();
    event->SetSessionIdIfNull("session");
    event->SetTessalyIdIfNull("user");
    if (!event->HasIds()) std::abort();
  }

  EventList reread;
  EventLocalStorage::Parse(ToJson(events), reread);
  if (reread.size() != events.size()) std::abort();
  return 0;
}
