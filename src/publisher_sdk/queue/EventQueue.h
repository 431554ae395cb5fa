#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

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

private:
  const int maxChunkSize;
  mutable std::mutex lock;
  std::map<std::int64_t, SharedEvent> queued;
  std::map<std::int64_t, SharedEvent> sentBuffer;
  std::int64_t currentId = 0;
};

}  // namespace Tessaly::Sdk
