#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/queue/EventLocalStorage.h"
#include "publisher_sdk/queue/IQueueSender.h"

namespace Tessaly::Sdk::Network {

/// Puts events into the queue, and keeps the stash in step with it: every change is on disk before the call
/// that made it returns.
class EventManager : public engine::Object {
public:
  EventManager(IQueueSender& sendWorker, EventQueue& eventQueue);

  void SendEvent(EventData event);
  void SendEventForced(EventData event);
  void Pause();
  void Unpause();

  /// Writes the stash whole, which folds the journal into it.
  void SaveQueueInFile();
  /// Queues what earlier runs left unconfirmed, unless it has expired.
  void RestoreQueueFromFile();

private:
  /// Notes the events that have left the queue and the sent buffer since the last change.
  void OnQueueChanged();
  /// The uuids of the events that left since the last call; notes whether any had none.
  std::vector<std::string> DepartedUuids();
  void OnStamped(const EventList& events);
  /// A line is synced at the frame's end. A long journal, or a change that it could not take, goes into a
  /// new stash soon after; nothing that the journal holds is lost meanwhile. After a failed write, the next
  /// one that the disk takes is a new stash.
  void AfterWrite(bool written);
  engine::Routine FoldSoon();
  /// Syncing every line would make each event wait for the disk: a frame's lines share one sync.
  void SyncWhenFrameEnds();
  engine::Routine SyncAtEndOfFrame();

  IQueueSender& sendWorker;
  EventQueue& eventQueue;
  EventLocalStorage localStorage;
  EventList snapshot;
  EventList stamped;  ///< Reused by every send attempt.
  std::int64_t stampFrame = -1;
  std::size_t stampedInFrame = 0;
  bool paused = false;
  bool namelessLeft = false;
  engine::RoutineHandle dueFold;
  engine::RoutineHandle dueSync;
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk::Network
