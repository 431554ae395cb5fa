#include "publisher_sdk/queue/EventManager.h"

#include <utility>

#include "engine/scene/Time.h"
#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk::Network {
namespace {

constexpr std::chrono::days EventLifetime{14};
/// Beyond this many events the stash is too long to write for every change, and changes share a write.
constexpr std::size_t Backlog = 300;
constexpr double BacklogSaveDelay = 0.25;

bool HasExpired(const EventData& event, UtcTime now) {
  const auto generatedAt = ParseRoundTrip(event["generated_at"].ToString());
  return generatedAt && now - *generatedAt >= EventLifetime;
}

}  // namespace

EventManager::EventManager(IQueueSender& sendWorker, EventQueue& eventQueue)
    : sendWorker(sendWorker), eventQueue(eventQueue) {
  sendWorker.OnQueueChanged.Subscribe(this, &EventManager::OnQueueChanged);
}

void EventManager::SendEvent(EventData event) {
  eventQueue.Enqueue(std::make_shared<EventData>(std::move(event)));
  OnQueueChanged();
}

void EventManager::SendEventForced(EventData event) {
  sendWorker.ForceSendNextTick();
  SendEvent(std::move(event));
}

void EventManager::Pause() {
  paused = true;
  sendWorker.Pause();
}

void EventManager::Unpause() {
  paused = false;
  sendWorker.ForceSendNextTick();
  sendWorker.Unpause();
}

void EventManager::SaveQueueInFile() {
  Logger::LogVerbose("TessalySDKRoot SaveQueueInFile()");
  dueSave.Stop();
  lastSaveFrame = engine::Time::Frame();
  eventQueue.GetAllEvents(snapshot);
  localStorage.SaveToFile(snapshot);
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
  // A paused game may never see another frame.
  if (paused) return SaveQueueInFile();
  if (dueSave) return;
  if (eventQueue.CountWithSentBuffer() > Backlog) {
    dueSave = routines.Start(SaveAfter(engine::RealSeconds(BacklogSaveDelay)));
  } else if (lastSaveFrame == engine::Time::Frame()) {
    // Every write waits for the disk, so the rest of a burst shares one.
    dueSave = routines.Start(SaveAfter(engine::EndOfFrame()));
  } else {
    SaveQueueInFile();
  }
}

engine::Routine EventManager::SaveAfter(engine::Wait wait) {
  co_await wait;
  SaveQueueInFile();
}

}  // namespace Tessaly::Sdk::Network
