#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "publisher_sdk/events/EventList.h"

namespace Tessaly::Sdk::Network {

/// Takes a chunk of events on its way.
class ISender {
public:
  virtual ~ISender() = default;

  /// `onComplete` runs when the chunk need not be kept any longer, which may be never.
  virtual engine::Routine SendAsync(EventList events, std::function<void()> onComplete) = 0;

  /// The server will never accept these.
  engine::Event<const UuidSet&> OnInvalidEvents;
  engine::Event<> OnTimeout;
  /// Carries the events that were left out of the batch. Raised before `onComplete`, so that they are
  /// queued again by the time their chunk leaves the stash.
  engine::Event<const EventList&> OnSuccessfulSend;
  /// A send attempt has stamped these events, and the stash should hold them as they are now.
  engine::Event<const EventList&> OnStamped;
};

}  // namespace Tessaly::Sdk::Network
