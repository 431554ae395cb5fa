#pragma once

#include "engine/scene/Event.h"
#include "publisher_sdk/queue/EventQueue.h"

namespace Tessaly::Sdk::Network {

/// Whatever drains the event queue.
class IQueueSender {
public:
  virtual ~IQueueSender() = default;

  virtual void ForceSendNextTick() = 0;
  virtual void Pause() = 0;
  virtual void Unpause() = 0;

  engine::Event<EventQueue&> OnQueueChanged;
  /// Events of the queue or the sent buffer that a send attempt stamped.
  engine::Event<const EventList&> OnStamped;
};

}  // namespace Tessaly::Sdk::Network
