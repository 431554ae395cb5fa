/*
 * Works out whether a gate is open and switches its piece to match, once on creation and again
 * whenever TriggerChanged is called. A prestige opens the gate outright; otherwise ExtraCondition
 * decides, and subclasses put their own goal into it through OpenedOr. An opening is stored in the
 * settings under the gate's id, where OpenedOr finds it later.
 */
#include "ui/gates/LockUI.h"

#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

void LockUI::Register(engine::Registry& types) {
  types.Class<LockUI, engine::Component>("LockUI")
      .Field("id", &LockUI::id)
      .Field("behaviour", &LockUI::behaviour)
      .Field("onActivatedEvent", &LockUI::onActivatedEvent)
      .Property("Activated", &LockUI::Activated)
      .Method("TriggerChanged", &LockUI::TriggerChanged)
      .Method("DebugActivate", &LockUI::DebugActivate);
}

// Listeners are bound first, because finding the gate open calls OnActivated, where a subclass may
// drop the object that owns them.
void LockUI::OnCreate() {
  BindEventListener();
  TriggerChanged();
}

void LockUI::BindEventListener() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::LockUIChanged, this, &LockUI::TriggerChanged);
}

bool LockUI::Activated() const {
  return Cities::Current().DataStorage().PrestigeCount() > 0 || ExtraCondition();
}

bool LockUI::ExtraCondition() const { return OpenedOr(true); }

// A remembered opening stands in for the goal, but not for the end of the tutorial's hold: while
// that lasts, the result is false even with `reached` true.
bool LockUI::OpenedOr(bool reached) const {
  return !Pellum::Settings::LockUI() && (reached || Pellum::Settings::GetLockUI(id));
}

void LockUI::TriggerChanged() {
  const bool open = Activated();
  behaviour ? behaviour->SetEnabled(open) : Owner().SetActive(open);
  if (!open) return;
  Pellum::Settings::SetLockUI(id, true);
  OnActivated();
  onActivatedEvent.Raise();
}

void LockUI::DebugActivate() {
  Pellum::Settings::SetLockUI(id, true);
  OnActivated();
  TriggerChanged();
}
