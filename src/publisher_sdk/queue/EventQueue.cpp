#include "publisher_sdk/queue/EventQueue.h"

#include <iterator>
#include <utility>

#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {

void EventQueue::Enqueue(SharedEvent event) {
  const std::scoped_lock guard(lock);
  ++entries[event.get()];
  queued.emplace_hint(queued.end(), currentId++, std::move(event));
}

void EventQueue::Erase(EventsById& events, EventsById::iterator first, EventsById::iterator last) {
  for (auto entry = first; entry != last; ++entry) {
    const auto count = entries.find(entry->second.get());
    if (--count->second > 0) continue;
    entries.erase(count);
    departed.push_back(entry->second);
  }
  events.erase(first, last);
}

void EventQueue::EraseAmong(EventsById& events, const UuidSet& uuids) {
  for (auto entry = events.begin(); entry != events.end();) {
    const auto next = std::next(entry);
    if (entry->second->IsAmong(uuids)) Erase(events, entry, next);
    entry = next;
  }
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
  if (firstId <= lastId) Erase(sentBuffer, sentBuffer.lower_bound(firstId), sentBuffer.upper_bound(lastId));
}

void EventQueue::RemoveFromQueue(std::int64_t firstId, std::int64_t lastId) {
  const std::scoped_lock guard(lock);
  if (firstId <= lastId) Erase(queued, queued.lower_bound(firstId), queued.upper_bound(lastId));
}

void EventQueue::RemoveFromSentBufferByUUID(const UuidSet& uuids) {
  const std::scoped_lock guard(lock);
  EraseAmong(sentBuffer, uuids);
}

void EventQueue::RemoveFromQueueByUUID(const UuidSet& uuids) {
  const std::scoped_lock guard(lock);
  EraseAmong(queued, uuids);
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

bool EventQueue::Holds(const SharedEvent& event) const {
  const std::scoped_lock guard(lock);
  return entries.contains(event.get());
}

EventList EventQueue::TakeDeparted() {
  const std::scoped_lock guard(lock);
  return std::exchange(departed, {});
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
