#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tessaly::Sdk {

class EventData;

/// One event is held by the queue and by the send that stamps it, so that the stamps reach the stash.
using SharedEvent = std::shared_ptr<EventData>;
using EventList = std::vector<SharedEvent>;
using UuidSet = std::set<std::string>;

/// The JSON array that a batch posts and the stash holds.
std::string ToJson(const EventList& events);
/// The same, in place of what `json` held.
void WriteJson(const EventList& events, std::string& json);

}  // namespace Tessaly::Sdk
