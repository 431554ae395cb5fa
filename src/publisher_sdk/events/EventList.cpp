#include "publisher_sdk/events/EventList.h"

#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {

std::string ToJson(const EventList& events) {
  std::size_t size = 2;
  for (const SharedEvent& event : events) size += event->ToJson().size() + 1;
  std::string json;
  json.reserve(size);
  json += '[';
  for (const SharedEvent& event : events) {
    if (json.size() > 1) json += ',';
    json += event->ToJson();
  }
  json += ']';
  return json;
}

}  // namespace Tessaly::Sdk
