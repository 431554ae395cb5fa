#pragma once

#include <unordered_set>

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
  void OnStamped(const EventList& events);
  /// A long journal is folded into the stash once the frame is over: nothing waits for that.
  void FoldWhenLong();
  engine::Routine FoldAtEndOfFrame();

  IQueueSender& sendWorker;
  EventQueue& eventQueue;
  EventLocalStorage localStorage;
  EventList snapshot;
  /// What the stash and its journal hold, as far as this run wrote them.
  std::unordered_set<SharedEvent> onDisk;
  std::unordered_set<const EventData*> held;  ///< Reused by every change.
  EventList stamped;                          ///< Reused by every send attempt.
  engine::RoutineHandle dueFold;
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk::Network
