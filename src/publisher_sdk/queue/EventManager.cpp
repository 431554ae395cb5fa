#include "publisher_sdk/queue/EventManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Time.h"
#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk::Network {
namespace {

constexpr std::chrono::days EventLifetime{14};
/// Stamps of more than this share of the stash, in one frame, make a new stash rather than lines.
constexpr std::size_t StampedShare = 16;
/// A new stash waits this long, so that it does not fall in the frame of the work that called for it.
constexpr double FoldDelay = 0.25;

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
  const bool named = (*shared)["event_uuid"].As<std::string>();
  eventQueue.Enqueue(shared);
  // The journal cannot tell an event without a uuid from an earlier copy of it.
  if (!named) return SaveQueueInFile();
  AfterWrite(localStorage.Append({&shared, 1}));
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
  dueFold.Stop();
  // A crash may keep the old journal and read it over the new stash: it must know every event that left.
  if (const auto left = DepartedUuids(); !left.empty() && localStorage.AppendLeft(left)) {
    localStorage.SyncJournal();
  }
  eventQueue.GetAllEvents(snapshot);
  localStorage.SaveToFile(snapshot);
  snapshot.clear();
  namelessLeft = false;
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

std::vector<std::string> EventManager::DepartedUuids() {
  std::vector<std::string> left;
  for (const SharedEvent& event : eventQueue.TakeDeparted()) {
    const auto* uuid = (*event)["event_uuid"].As<std::string>();
    if (uuid) left.push_back(*uuid);
    namelessLeft |= !uuid;
  }
  return left;
}

void EventManager::OnQueueChanged() {
  // Events only move into the sent buffer and out of it, and the journal notes only those that leave.
  const std::vector<std::string> left = DepartedUuids();
  const bool written = left.empty() || localStorage.AppendLeft(left);
  // An event without a uuid can only leave the stash in a new one.
  if (namelessLeft) {
    localStorage.SyncJournal();
    return SaveQueueInFile();
  }
  if (!left.empty()) AfterWrite(written);
}

void EventManager::OnStamped(const EventList& events) {
  // The stash that is due will hold them as they are now.
  if (dueFold) return;
  if (engine::Time::Frame() != stampFrame) stampedInFrame = 0;
  stampFrame = engine::Time::Frame();
  stampedInFrame += events.size();
  // A pass that stamps much of what waits, as the first of a run does, costs less as one new stash. Only the
  // stamps wait for it: a kill before then sends those events as if for the first time.
  if (stampedInFrame * StampedShare > eventQueue.CountWithSentBuffer()) {
    dueFold = routines.Start(FoldSoon());
    return;
  }
  for (const SharedEvent& event : events) {
    // Those that left while the send was under way stay out, and those without a uuid wait for the next
    // stash: a line could not tell them from a copy.
    if (eventQueue.Holds(event) && (*event)["event_uuid"].As<std::string>()) stamped.push_back(event);
  }
  if (!stamped.empty()) AfterWrite(localStorage.Append(stamped));
  stamped.clear();
}

void EventManager::AfterWrite(bool written) {
  // Lines that a full disk refused are on it nowhere: the first write that it takes again brings it up to
  // the queue.
  if (written && localStorage.Behind()) {
    SaveQueueInFile();
    if (!localStorage.Behind()) return;
  }
  // A paused game may never see another frame.
  if (paused) {
    if (written) return localStorage.SyncJournal();
    return SaveQueueInFile();
  }
  if (written) SyncWhenFrameEnds();
  // What the journal could not take, the stash will.
  if (!dueFold && (!written || localStorage.JournalOutgrewStash())) dueFold = routines.Start(FoldSoon());
}

void EventManager::SyncWhenFrameEnds() {
  if (!dueSync) dueSync = routines.Start(SyncAtEndOfFrame());
}

engine::Routine EventManager::SyncAtEndOfFrame() {
  co_await engine::EndOfFrame();
  localStorage.SyncJournal();
}

engine::Routine EventManager::FoldSoon() {
  co_await engine::RealSeconds(FoldDelay);
  SaveQueueInFile();
}

}  // namespace Tessaly::Sdk::Network
