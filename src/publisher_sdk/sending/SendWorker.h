/*
 * Keeps the schedule of sending. Worker calls Tick, the methods of IQueueSender only set flags
 * that the next tick reads, and the sender reports back through its events.
 */
#pragma once

#include <limits>

#include "engine/scene/Object.h"
#include "publisher_sdk/queue/IQueueSender.h"
#include "publisher_sdk/sending/ISender.h"
#include "publisher_sdk/sending/Worker.h"

namespace Tessaly::Sdk::Network {

/// Hands everything that is queued to the sender once an interval, which grows while sends fail.
class SendWorker final : public engine::Object, public Worker, public IQueueSender {
public:
  SendWorker(EventQueue& eventQueue, ISender& sender, int intervalSeconds);

  void ForceSendNextTick() override { forced = true; }
  void Pause() override { paused = true; }
  void Unpause() override { paused = false; }

private:
  void Tick() override;
  void OnConfirmed(std::int64_t firstId, std::int64_t lastId);
  void OnInvalidEvents(const UuidSet& uuids);
  void OnTimeout();
  void OnSuccessfulSend(const EventList& remainingEvents);

  EventQueue& eventQueue;
  ISender& sender;
  const int initialSendInterval;
  int sendInterval;
  // Stays set during a pause, as Tick returns before clearing it, and so takes effect after
  // Unpause.
  bool forced = false;
  bool paused = false;
  bool backedOffThisPass = false;
  // Even with the interval added this is below the clock, so the first tick sends at once.
  double lastSendTime = -std::numeric_limits<double>::infinity();
};

}  // namespace Tessaly::Sdk::Network
