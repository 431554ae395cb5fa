#pragma once

#include "core/events/EventType.h"

namespace Pellum {

/// Equality and hash in one, for unordered containers of events.
struct EventTypeComparer {
  bool operator()(EventType a, EventType b) const { return a == b; }
  int operator()(EventType event) const { return static_cast<int>(event); }
};

}  // namespace Pellum
