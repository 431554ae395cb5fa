/*
 * Takes the two seasonal events through one life cycle: inject parameters, blank the state,
 * restore the records, begin. The order matters, since Load and Begin walk the list that Wakeup
 * fills, and an event's Begin decides from the restored values. The ready flag is raised last and
 * holds back Save and the resume handler until then.
 */
#include "economy/seasons/EventManager.h"

#include "core/storage/SettingsDataStorage.h"
#include "economy/formulas/BaseParameters.h"
#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"

namespace Pellum::Events {

void EventManager::Register(engine::Registry& types) {
  types.Class<EventManager, engine::Asset>("Pellum.Events.EventManager")
      .Field("halloween", &EventManager::halloween)
      .Field("christmas", &EventManager::christmas)
      .Property("Instance", &EventManager::Instance)
      .Property("Ready", &EventManager::Ready)
      .Property("Halloween", &EventManager::Halloween)
      .With(PropertyIdentifierAttribute{})
      .Property("Christmas", &EventManager::Christmas)
      .With(PropertyIdentifierAttribute{});
}

EventManager& EventManager::Instance() {
  static EventManager& instance = engine::Assets::Load<EventManager>("EventManager");
  return instance;
}

IPersistentDataStorage& EventManager::DataStorage() { return SettingsDataStorage::Instance(); }

void EventManager::Wakeup(const BaseParameters& parameters) {
  ready = false;
  events = {halloween, christmas};
  // Injection is finished before the first event wakes, because ChristmasEvent::Wakeup subscribes
  // to its injected parameter.
  for (AbstractEvent* event : events) parameters.Inject(*event);
  for (AbstractEvent* event : events) event->Wakeup();
}

void EventManager::Load() {
  for (AbstractEvent* event : events) DataStorage().Load(*event);
}

void EventManager::Begin() {
  for (AbstractEvent* event : events) event->Begin();
  ready = true;
}

void EventManager::Save() {
  // Between Wakeup and Load the events are blank.
  if (!ready) return;
  for (AbstractEvent* event : events) DataStorage().Store(*event);
}

void EventManager::OnApplicationResume() {
  if (!ready) return;
  // The clock has moved on while the application was paused, so a season may have started or ended
  // meanwhile.
  for (AbstractEvent* event : events) event->ChangeStateByTime();
}

}  // namespace Pellum::Events
