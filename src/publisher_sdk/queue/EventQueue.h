#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "publisher_sdk/events/EventList.h"

namespace Tessaly::Sdk {

/// The events waiting to be sent, and those that were handed to a sender and are not yet confirmed.
class EventQueue {
public:
  struct Chunk {
    EventList events;
    std::int64_t firstId = std::numeric_limits<std::int64_t>::max();
    std::int64_t lastId = 0;
  };

  explicit EventQueue(int maxChunkSize) : maxChunkSize(maxChunkSize) {}

  void Enqueue(SharedEvent event);

  /// The oldest events, or nothing when there are none. They stay queued until they are moved or removed.
  std::optional<Chunk> TryDequeue(int chunkSize) const;
  std::optional<Chunk> TryDequeueChunk() const { return TryDequeue(maxChunkSize); }
  std::optional<Chunk> TryDequeueAll() const { return TryDequeue(std::numeric_limits<int>::max()); }

  void MoveToSentBuffer(std::int64_t firstId, std::int64_t lastId);
  void RemoveFromSentBuffer(std::int64_t firstId, std::int64_t lastId);
  void RemoveFromQueue(std::int64_t firstId, std::int64_t lastId);
  void RemoveFromSentBufferByUUID(const UuidSet& uuids);
  void RemoveFromQueueByUUID(const UuidSet& uuids);

  /// Fills the list with the queued events and then the unconfirmed ones.
  void GetAllEvents(EventList& list) const;
  EventList GetAllEventsList() const;
  /// Queued events only.
  std::size_t Count() const;
  std::size_t CountWithSentBuffer() const;

  /// Whether the event is in the queue or the sent buffer.
  bool Holds(const SharedEvent& event) const;
  /// The events that have left both the queue and the sent buffer since the last call. One that a send
  /// queued again before its chunk left never left.
  EventList TakeDeparted();

private:
  using EventsById = std::map<std::int64_t, SharedEvent>;

  void Erase(EventsById& events, EventsById::iterator first, EventsById::iterator last);
  void EraseAmong(EventsById& events, const UuidSet& uuids);

  const int maxChunkSize;
  mutable std::mutex lock;
  EventsById queued;
  EventsById sentBuffer;
  std::int64_t currentId = 0;
  /// How many entries of the queue and the sent buffer hold each event.
  std::unordered_map<const EventData*, int> entries;
  EventList departed;
};

}  // namespace Tessaly::Sdk
