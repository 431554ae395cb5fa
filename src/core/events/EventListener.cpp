/*
 * Connects events of the bus to call lists that are read from data. Read makes one entry for each
 * event name, OnEnable subscribes once to each event found, and OnEvent invokes the entries whose
 * name matches. Names without an event are passed over when subscribing and reported by LooseEnds.
 */
#include "core/events/EventListener.h"

#include <array>
#include <set>

#include "core/events/EventDispatcher.h"
#include "core/wiring/Shorthand.h"
#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

namespace {

using Pellum::EventType;

// An unknown name and the name None give the same result, so neither is ever subscribed to.
EventType Resolve(const std::string& name) {
  return engine::ParseEnum<EventType>(name).value_or(EventType::None);
}

}  // namespace

void EventListener::Register(engine::Registry& types) {
  types.Class<Entry>("EventListener.Entry")
      .Field("eventName", &Entry::eventName)
      .Field("handler", &Entry::handler);
  types.Class<EventListener, engine::Component>("EventListener")
      .Field("priority", &EventListener::priority)
      .Field("entries", &EventListener::entries)
      .ReadWith(Read);
}

void EventListener::Read(EventListener& listener, const engine::Node& node, engine::Reader& reader) {
  const std::vector<engine::Node> lines = shorthand::ReadOwnFields(listener, node, reader);
  std::vector<const engine::Node*> handlers;
  for (const engine::Node& line : lines) {
    if (line.key.empty()) line.Fail("expected a map from events to calls");
    // A key with the words GoldChanged and XpChanged makes two entries, each with its own handler
    // read from the same line.
    for (const std::string& name : shorthand::Words(line.key)) {
      listener.entries.push_back({name, {}});
      handlers.push_back(&line);
    }
  }
  // Waits until all entries exist, because push_back may move the earlier ones and their handlers
  // with them.
  for (std::size_t i = 0; i < handlers.size(); ++i) reader.Read(*handlers[i], listener.entries[i].handler);
}

void EventListener::OnEnable() {
  // The set merges repeats: two entries for GoldChanged need one subscription, as OnEvent goes
  // through all entries. A second one would be refused with a warning.
  std::set<EventType> events;
  for (const Entry& entry : entries) events.insert(Resolve(entry.eventName));
  events.erase(EventType::None);
  for (const EventType event : events) {
    EventDispatcher::Instance().AddListener(event, this, &EventListener::OnEvent, priority);
  }
}

// Removes by owner, so the subscribed events need not be remembered.
void EventListener::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void EventListener::OnEvent(EventType event, const engine::Value& argument) {
  const std::string name = engine::EnumName(event);
  // Wired calls are offered the event first and its argument second.
  const std::array<engine::Value, 2> arguments{event, argument};
  for (const Entry& entry : entries) {
    if (entry.eventName == name) entry.handler.Invoke(arguments);
  }
}

std::vector<std::string> EventListener::LooseEnds() const {
  std::vector<std::string> ends;
  for (const Entry& entry : entries) {
    if (Resolve(entry.eventName) == EventType::None) ends.push_back("no event " + entry.eventName);
  }
  return ends;
}
