/*
 * Writes events as one JSON array, in list order.
 */
#include "publisher_sdk/events/EventList.h"

#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {

std::string ToJson(const EventList& events) {
  std::string json;
  WriteJson(events, json);
  return json;
}

void WriteJson(const EventList& events, std::string& json) {
  json = '[';
  for (const SharedEvent& event : events) {
    // More than the opening bracket means an event precedes; an empty list gives [].
    if (json.size() > 1) json += ',';
    json += event->ToJson();
  }
  json += ']';
}

}  // namespace Tessaly::Sdk
