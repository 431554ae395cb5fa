#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/queue/EventLocalStorage.h"
#include "publisher_sdk/queue/IQueueSender.h"

namespace Tessaly::Sdk::Network {

/// Puts events into the queue, and keeps the stash in step with it.
class EventManager : public engine::Object {
public:
  EventManager(IQueueSender& sendWorker, EventQueue& eventQueue);

  void SendEvent(EventData event);
  void SendEventForced(EventData event);
  void Pause();
  void Unpause();

  void SaveQueueInFile();
  /// Queues what earlier runs left unconfirmed, unless it has expired.
  void RestoreQueueFromFile();

private:
  void OnQueueChanged();
  engine::Routine SaveAfter(engine::Wait wait);

  IQueueSender& sendWorker;
  EventQueue& eventQueue;
  EventLocalStorage localStorage;
  EventList snapshot;
  bool paused = false;
  std::int64_t lastSaveFrame = -1;
  engine::RoutineHandle dueSave;
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk::Network
