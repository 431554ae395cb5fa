#include "publisher_sdk/queue/EventQueue.h"

#include <utility>

#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {
namespace {

using EventsById = std::map<std::int64_t, SharedEvent>;

void RemoveRange(EventsById& events, std::int64_t firstId, std::int64_t lastId) {
  if (firstId <= lastId) events.erase(events.lower_bound(firstId), events.upper_bound(lastId));
}

void RemoveByUuid(EventsById& events, const UuidSet& uuids) {
  std::erase_if(events, [&](const auto& entry) { return entry.second->IsAmong(uuids); });
}

}  // namespace

void EventQueue::Enqueue(SharedEvent event) {
  const std::scoped_lock guard(lock);
  queued.emplace_hint(queued.end(), currentId++, std::move(event));
}

std::optional<EventQueue::Chunk> EventQueue::TryDequeue(int chunkSize) const {
  const std::scoped_lock guard(lock);
  Chunk chunk;
  for (const auto& [id, event] : queued) {
    if (std::ssize(chunk.events) >= chunkSize) break;
    if (chunk.events.empty()) chunk.firstId = id;
    chunk.lastId = id;
    chunk.events.push_back(event);
  }
  if (chunk.events.empty()) return std::nullopt;
  return chunk;
}

void EventQueue::MoveToSentBuffer(std::int64_t firstId, std::int64_t lastId) {
  const std::scoped_lock guard(lock);
  for (auto entry = queued.lower_bound(firstId); entry != queued.end() && entry->first <= lastId;) {
    sentBuffer.insert(queued.extract(entry++));
  }
}

void EventQueue::RemoveFromSentBuffer(std::int64_t firstId, std::int64_t lastId) {
  const std::scoped_lock guard(lock);
  RemoveRange(sentBuffer, firstId, lastId);
}

void EventQueue::RemoveFromQueue(std::int64_t firstId, std::int64_t lastId) {
  const std::scoped_lock guard(lock);
  RemoveRange(queued, firstId, lastId);
}

void EventQueue::RemoveFromSentBufferByUUID(const UuidSet& uuids) {
  const std::scoped_lock guard(lock);
  RemoveByUuid(sentBuffer, uuids);
}

void EventQueue::RemoveFromQueueByUUID(const UuidSet& uuids) {
  const std::scoped_lock guard(lock);
  RemoveByUuid(queued, uuids);
}

void EventQueue::GetAllEvents(EventList& list) const {
  const std::scoped_lock guard(lock);
  list.clear();
  for (const auto& [id, event] : queued) list.push_back(event);
  for (const auto& [id, event] : sentBuffer) list.push_back(event);
}

EventList EventQueue::GetAllEventsList() const {
  EventList list;
  GetAllEvents(list);
  return list;
}

std::size_t EventQueue::Count() const {
  const std::scoped_lock guard(lock);
  return queued.size();
}

std::size_t EventQueue::CountWithSentBuffer() const {
  const std::scoped_lock guard(lock);
  return queued.size() + sentBuffer.size();
}

}  // namespace Tessaly::Sdk
