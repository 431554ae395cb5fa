/*
 * Declares the component that ties bus events to wired calls: reading fills the entries, and
 * enabling or disabling it starts or ends the subscriptions.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/EventType.h"
#include "core/wiring/IWired.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

/// While enabled, passes events of the bus to calls that are wired in data.
class EventListener : public engine::Component, public IWired {
public:
  static void Register(engine::Registry& types);

  std::vector<std::string> LooseEnds() const override;

private:
  struct Entry {
    // Kept as text, so that LooseEnds can still quote a name that matches no event.
    std::string eventName;
    engine::CallList handler;
  };

  static void Read(EventListener& listener, const engine::Node& node, engine::Reader& reader);

  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(Pellum::EventType event, const engine::Value& argument);

  // Shared by all entries; lower values are called earlier.
  int priority = 0;
  std::vector<Entry> entries;
};
