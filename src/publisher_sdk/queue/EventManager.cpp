#include "publisher_sdk/queue/EventManager.h"

#include <string>
#include <utility>
#include <vector>

#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk::Network {
namespace {

constexpr std::chrono::days EventLifetime{14};

bool HasExpired(const EventData& event, UtcTime now) {
  const auto generatedAt = ParseRoundTrip(event["generated_at"].ToString());
  return generatedAt && now - *generatedAt >= EventLifetime;
}

}  // namespace

EventManager::EventManager(IQueueSender& sendWorker, EventQueue& eventQueue)
    : sendWorker(sendWorker), eventQueue(eventQueue) {
  sendWorker.OnQueueChanged.Subscribe(this, &EventManager::OnQueueChanged);
  sendWorker.OnStamped.Subscribe(this, &EventManager::OnStamped);
}

void EventManager::SendEvent(EventData event) {
  auto shared = std::make_shared<EventData>(std::move(event));
  eventQueue.Enqueue(shared);
  if (localStorage.Append({&shared, 1})) onDisk.insert(std::move(shared));
  FoldWhenLong();
}

void EventManager::SendEventForced(EventData event) {
  sendWorker.ForceSendNextTick();
  SendEvent(std::move(event));
}

void EventManager::Pause() { sendWorker.Pause(); }

void EventManager::Unpause() {
  sendWorker.ForceSendNextTick();
  sendWorker.Unpause();
}

void EventManager::SaveQueueInFile() {
  Logger::LogVerbose("TessalySDKRoot SaveQueueInFile()");
  dueFold.Stop();
  eventQueue.GetAllEvents(snapshot);
  if (localStorage.SaveToFile(snapshot)) onDisk = {snapshot.begin(), snapshot.end()};
  snapshot.clear();
}

void EventManager::RestoreQueueFromFile() {
  Logger::LogVerbose("TessalySDKRoot RestoreQueueFromFile()");
  const UtcTime now = UtcNow();
  for (SharedEvent& event : EventLocalStorage::LoadFromFile()) {
    if (!HasExpired(*event, now)) eventQueue.Enqueue(std::move(event));
  }
  if (eventQueue.Count() > 0) {
    SaveQueueInFile();
  } else {
    EventLocalStorage::RemoveFile();
  }
}

void EventManager::OnQueueChanged() {
  // Events only move into the sent buffer and out of it, and the journal notes only those that leave.
  eventQueue.GetAllEvents(snapshot);
  held.clear();
  for (const SharedEvent& event : snapshot) held.insert(event.get());
  snapshot.clear();
  std::vector<std::string> left;
  bool nameless = false;
  std::erase_if(onDisk, [&](const SharedEvent& event) {
    if (held.contains(event.get())) return false;
    const auto* uuid = (*event)["event_uuid"].As<std::string>();
    if (uuid) left.push_back(*uuid);
    nameless |= !uuid;
    return true;
  });
  // An event without a uuid can only leave the stash in a new one.
  if (nameless) return SaveQueueInFile();
  if (!left.empty()) localStorage.AppendLeft(left);
}

void EventManager::OnStamped(const EventList& events) {
  // Those that left while the send was under way stay out.
  for (const SharedEvent& event : events) {
    if (onDisk.contains(event)) stamped.push_back(event);
  }
  if (!stamped.empty()) localStorage.Append(stamped);
  stamped.clear();
  FoldWhenLong();
}

void EventManager::FoldWhenLong() {
  if (!dueFold && localStorage.JournalOutgrewStash()) dueFold = routines.Start(FoldAtEndOfFrame());
}

engine::Routine EventManager::FoldAtEndOfFrame() {
  co_await engine::EndOfFrame();
  SaveQueueInFile();
}

}  // namespace Tessaly::Sdk::Network
