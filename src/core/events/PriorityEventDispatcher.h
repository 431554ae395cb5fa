#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/events/PriorityList.h"
#include "engine/reflection/Enum.h"
#include "engine/scene/Event.h"
#include "platform/Log.h"

/// Calls the handlers of an event in ascending priority; among equals, the newest first.
template <class Key, class Argument>
class PriorityEventDispatcher {
public:
  /// Takes the event and its argument, or nothing. It falls silent when its owner is gone.
  using Handler = engine::Delegate<Key, const Argument&>;

  /// A method that already listens to this event is refused with a warning.
  template <class Owner, class Function>
  void AddListener(Key event, Owner* owner, Function function, int priority = 0) {
    const Listener listener{priority, Handler(owner, std::move(function))};
    PriorityList<Listener>& listeners = nameToEvent[event];
    listeners.RemoveAll([](const Listener& each) { return !each.handler.Owner().Alive(); });
    if (!listeners.Contains(listener)) return listeners.Add(listener);

    platform::log::Warning("PriorityEventDispatcher::AddListener : (" + engine::EnumName(event) + ", " +
                           dynamic_cast<const engine::Object&>(*owner).engine::Object::ToString() +
                           ") already added");
  }

  template <class Owner, class Method>
  void RemoveListener(Key event, Owner* owner, Method method) {
    nameToEvent[event].Remove({0, Handler(owner, method)});
  }

  /// Ends whatever `owner` listens to, lambdas included.
  void RemoveListeners(const engine::Object* owner) {
    for (auto& [event, listeners] : nameToEvent) {
      listeners.RemoveAll([owner](const Listener& each) { return each.handler.Owner() == owner->Life(); });
    }
  }

  void RemoveAllListeners() { nameToEvent.clear(); }

  /// Works on a snapshot of the listeners. An exception ends the dispatch and reaches the caller.
  void Dispatch(Key event, const Argument& argument = {}) {
    const auto found = nameToEvent.find(event);
    if (paused || found == nameToEvent.end()) return;
    const PriorityList<Listener> snapshot = found->second;
    for (const Listener& listener : snapshot) listener.handler(event, argument);
  }

  bool Paused() const { return paused; }
  void SetPaused(bool value) { paused = value; }

private:
  struct Listener {
    int priority = 0;
    Handler handler;

    bool operator<(const Listener& other) const { return priority < other.priority; }
    bool operator==(const Listener& other) const { return handler == other.handler; }
    std::string ToString() const { return "[Listener: Priority=" + std::to_string(priority) + "]"; }
  };

  std::map<Key, PriorityList<Listener>> nameToEvent;
  bool paused = false;
};
