/*
 * Empties the event queue chunk by chunk and adapts the pace to how the sends turn out. Tick moves
 * each chunk to the sent buffer and starts a send routine for it; OnConfirmed later drops it from
 * there. The sender's events reach the handlers here, which remove refused events, requeue
 * leftovers and change sendInterval.
 */
#include "publisher_sdk/sending/SendWorker.h"

#include <utility>

#include <fmt/core.h>

#include "publisher_sdk/Logger.h"
#include "publisher_sdk/Timestamps.h"

namespace Tessaly::Sdk::Network {
namespace {

constexpr int BackOffSeconds = 30;
/// The longest interval that still grows.
constexpr int MaxSendInterval = 300;

}  // namespace

SendWorker::SendWorker(EventQueue& eventQueue, ISender& sender, int intervalSeconds)
    : eventQueue(eventQueue),
      sender(sender),
      initialSendInterval(intervalSeconds),
      sendInterval(intervalSeconds) {
  sender.OnInvalidEvents.Subscribe(this, &SendWorker::OnInvalidEvents);
  sender.OnTimeout.Subscribe(this, &SendWorker::OnTimeout);
  sender.OnSuccessfulSend.Subscribe(this, &SendWorker::OnSuccessfulSend);
  sender.OnStamped.Subscribe(this, [this](const EventList& events) { OnStamped.Raise(events); });
}

void SendWorker::Tick() {
  if (paused || (!forced && MonotonicSeconds() < lastSendTime + sendInterval)) return;
  forced = false;
  bool tookAny = false;
  while (auto chunk = eventQueue.TryDequeueChunk()) {
    tookAny = true;
    // Done before the send starts, so that the chunk is in the buffer by the time its confirmation
    // removes it.
    eventQueue.MoveToSentBuffer(chunk->firstId, chunk->lastId);
    routines.Start(
        sender.SendAsync(std::move(chunk->events),
                         [this, first = chunk->firstId, last = chunk->lastId] { OnConfirmed(first, last); }));
  }
  if (tookAny) OnQueueChanged.Raise(eventQueue);
  // Several chunks of one pass may time out; with this flag only the first of them lengthens the
  // interval until the next pass.
  backedOffThisPass = false;
  lastSendTime = MonotonicSeconds();
}

void SendWorker::OnConfirmed(std::int64_t firstId, std::int64_t lastId) {
  eventQueue.RemoveFromSentBuffer(firstId, lastId);
  OnQueueChanged.Raise(eventQueue);
}

void SendWorker::OnInvalidEvents(const UuidSet& uuids) {
  eventQueue.RemoveFromQueueByUUID(uuids);
  eventQueue.RemoveFromSentBufferByUUID(uuids);
}

void SendWorker::OnTimeout() {
  if (std::exchange(backedOffThisPass, true)) return;
  // From 15 seconds it climbs to 45, 75 and so on; 285 still grows to 315, which then stays.
  if (sendInterval <= MaxSendInterval) sendInterval += BackOffSeconds;
  Logger::LogVerbose(fmt::format("SendWorker: OnTimeout. New send interval: {} seconds", sendInterval));
}

void SendWorker::OnSuccessfulSend(const EventList& remainingEvents) {
  for (const SharedEvent& event : remainingEvents) eventQueue.Enqueue(event);
  if (sendInterval == initialSendInterval) return;
  sendInterval = initialSendInterval;
  Logger::LogVerbose(
      fmt::format("SendWorker: OnSuccessfulSend. New send interval: {} seconds", sendInterval));
}

}  // namespace Tessaly::Sdk::Network
