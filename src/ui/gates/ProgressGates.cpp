/*
 * Opens gates on gold, lit or unlocked buildings, or a named event. Each kind hangs its listeners
 * on the shared watcher object, and a listener counts if it has to and then calls TriggerChanged,
 * which asks the kind's ExtraCondition. Once the gate is found open, the watcher is destroyed and
 * the counting ends, while the base listener stays bound to the gate itself.
 */
#include "ui/gates/ProgressGates.h"

#include "city/buildings/Building.h"
#include "core/events/EventDispatcher.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

void ProgressGate::Register(engine::Registry& types) {
  types.Class<LockUIGold, LockUI>("LockUIGold").Field("requiredGold", &LockUIGold::requiredGold);
  types.Class<LockUILitBuilding, LockUI>("LockUILitBuilding")
      .Field("requiredBuildingLit", &LockUILitBuilding::requiredBuildingLit);
  types.Class<LockUIUnlockBuilding, LockUI>("LockUIUnlockBuilding")
      .Field("requiredBuildingUnlocked", &LockUIUnlockBuilding::requiredBuildingUnlocked);
  types.Class<LockUIEvent, LockUI>("LockUIEvent").Field("eventName", &LockUIEvent::eventName);
  types.Class<LockUIEventLitBuilding, LockUIEvent>("LockUIEventLitBuilding")
      .Field("requiredBuildingLit", &LockUIEventLitBuilding::requiredBuildingLit);
}

// The count is raised before the condition is looked at, so the event that reaches the goal also
// opens the gate. Events during the tutorial are counted too, and take effect when its hold ends.
// `seen` must outlive the watcher.
void ProgressGate::Watch(Pellum::EventType event, int* seen) {
  EventDispatcher::Instance().AddListener(event, watcher.get(), [this, seen] {
    if (seen) ++*seen;
    TriggerChanged();
  });
}

// With three buildings lit beforehand and a goal of two, the three repeated events are skipped and
// the second new one brings `seen` to 2. An event that carries no building is counted.
void ProgressGate::WatchLighting(int& seen) {
  for (const BuildingData* building : Cities::Current().Buildings()) {
    if (building->Lit()) litBefore.insert(building);
  }
  EventDispatcher::Instance().AddListener(Pellum::EventType::BuildingLit, watcher.get(),
                                          [this, &seen](Pellum::EventType, const engine::Value& lit) {
                                            const auto* building = lit.Get<Building>();
                                            if (building && litBefore.contains(&building->Data())) return;
                                            ++seen;
                                            TriggerChanged();
                                          });
}

// Looks at the gold in hand now, so spending it later closes nothing only because the opening was
// remembered.
bool LockUIGold::ExtraCondition() const { return OpenedOr(Cities::Current().Gold() >= requiredGold); }

void LockUIGold::BindEventListener() {
  LockUI::BindEventListener();
  Watch(Pellum::EventType::GoldChanged);
}

void LockUILitBuilding::BindEventListener() {
  LockUI::BindEventListener();
  WatchLighting(count);
}

bool LockUIUnlockBuilding::ExtraCondition() const {
  return OpenedOr(Cities::Instance().City1().UnlockedPrestigeBuildingCountNoSpecial() >=
                  requiredBuildingUnlocked);
}

void LockUIUnlockBuilding::BindEventListener() {
  LockUI::BindEventListener();
  Watch(Pellum::EventType::BuildingUnlocked);
}

Pellum::EventType LockUIEvent::EventType() const {
  return engine::ParseEnum<Pellum::EventType>(eventName).value_or(Pellum::EventType::None);
}

std::vector<std::string> LockUIEvent::LooseEnds() const {
  if (EventType() == Pellum::EventType::None) return {"no event " + eventName};
  return {};
}

// The base listener is bound even when the name is unknown. Nothing is then watched,
// timesTriggered stays at 0, and LooseEnds reports the name.
void LockUIEvent::BindEventListener() {
  LockUI::BindEventListener();
  if (EventType() != Pellum::EventType::None) Watch(EventType(), &timesTriggered);
}

// Either goal will do, and both pass through OpenedOr, so the tutorial's hold applies to both.
bool LockUIEventLitBuilding::ExtraCondition() const {
  return LockUIEvent::ExtraCondition() || OpenedOr(count >= requiredBuildingLit);
}

void LockUIEventLitBuilding::BindEventListener() {
  LockUIEvent::BindEventListener();
  WatchLighting(count);
}
