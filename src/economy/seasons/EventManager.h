#pragma once

#include "engine/scene/Event.h"

namespace Pellum::Events {

// Incomplete: there are no seasons yet.
struct HalloweenEvent {
  bool Activated() const { return false; }

  engine::Event<> OnStateChanged;
};

/// The seasonal events.
class EventManager {
public:
  static EventManager& Instance() {
    static EventManager instance;
    return instance;
  }

  HalloweenEvent* Halloween() const { return nullptr; }
};

}  // namespace Pellum::Events
