#include "core/popups/AbstractPopupController.h"

#include <string>

#include "core/binding/DataBinder.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"

void AbstractPopupController::Register(engine::Registry& types) {
  types.Class<Events>("AbstractPopupController.Events")
      .Field("onBeginShow", &Events::onBeginShow)
      .Field("onShown", &Events::onShown)
      .Field("onPaused", &Events::onPaused)
      .Field("onResumed", &Events::onResumed)
      .Field("onResumedActive", &Events::onResumedActive)
      .Field("onBeginDismiss", &Events::onBeginDismiss)
      .Field("onDismissed", &Events::onDismissed);
  types.Class<AbstractPopupController, engine::Component>("AbstractPopupController")
      .Requires<PopupContainer>()
      .Field("dismissPopupByBackey", &AbstractPopupController::dismissPopupByBackey)
      .Field("earlyPopupInstantiation", &AbstractPopupController::earlyPopupInstantiation)
      .Field("popups", &AbstractPopupController::popups)
      .Field("events", &AbstractPopupController::events)
      .Property("Container", &AbstractPopupController::Container)
      .Method("DismissAll", &AbstractPopupController::DismissAll);
}

void AbstractPopupController::OnCreate() {
  Container().SetListener(this);
  for (const auto kind : {engine::Member::Kind::Property, engine::Member::Kind::Field}) {
    for (const engine::Member* member : GetType().Members()) {
      const engine::Type* type = member->ValueType();
      if (member->kind != kind || member->isStatic || !type || !type->DerivesFrom(engine::TypeOf<Popup>()))
        continue;
      if (Popup* popup = member->Get(this).Get<Popup>()) Enrol(*type, *popup);
    }
  }
  for (Popup* popup : popups) {
    if (popup) Enrol(popup->GetType(), *popup);
  }
}

void AbstractPopupController::Enrol(const engine::Type& type, Popup& popup) {
  if (popup.Owner().InScene() || !earlyPopupInstantiation) {
    type2Popup[&type] = &popup;
    return;
  }
  Popup& copy = CopyTemplate(popup);
  copy.OnInstantiate();
  type2Popup[&popup.GetType()] = &copy;
}

Popup& AbstractPopupController::Copy(const Popup& original, std::string_view suffix) {
  Popup& copy = engine::Instantiate(original, &Container().Owner());
  copy.Owner().SetName(original.Owner().Name() + std::string(suffix));
  return copy;
}

Popup& AbstractPopupController::CopyTemplate(const Popup& original) {
  engine::SceneObject& root = original.Owner();
  const bool wasActive = root.ActiveSelf();
  root.SetActive(false);
  Popup& copy = Copy(original, "(Prefab Instance)");
  root.SetActive(wasActive);
  return copy;
}

void AbstractPopupController::Show(const engine::Type& type, bool animated, const engine::Value& data,
                                   bool dismissCurrent, bool pauseCurrent) {
  engine::Handle<Popup>& entry = type2Popup[&type];
  if (!entry) {
    return Logger::Error<AbstractPopupController>("No popup of type {0} found on {1} ({2})", type.name,
                                                  Owner().Name(), GetType().name);
  }
  if (!entry->Owner().InScene()) {
    Logger::Log<AbstractPopupController>("{0} instantiate {1}", GetType().name, *entry);
    entry = &CopyTemplate(*entry);
  }
  if (!Container().Contains(*entry))
    return Container().Show(*entry, animated, data, dismissCurrent, pauseCurrent);

  const DataBinder::Postponement untilItHasItsData;
  Popup& clone = Copy(*entry, "(Instance)");
  clone.SetIsInstance(true);
  Container().Show(clone, animated, data, dismissCurrent, pauseCurrent);
  if (!Container().Contains(clone)) clone.Owner().Destroy();
}

void AbstractPopupController::Show(Popup& popup, bool animated, const engine::Value& data,
                                   bool dismissCurrent, bool pauseCurrent) {
  if (!popup.Owner().InScene()) return Show(popup.GetType(), animated, data, dismissCurrent, pauseCurrent);
  Container().Show(popup, animated, data, dismissCurrent, pauseCurrent);
}

void AbstractPopupController::DismissAll(bool animated) {
  for (Popup* popup : popups) {
    if (popup && !popup->Owner().InScene()) popup = type2Popup[&popup->GetType()];
    if (popup && popup->Owner().InScene()) popup->Dismiss(animated);
  }
}

bool AbstractPopupController::HandleEscape() {
  if (!dismissPopupByBackey) return false;
  Popup* top = Container().Current();
  if (!top) return OnNoPopupToDismiss();
  if (!top->DismissByBackey()) return false;
  top->OnCloseByBackPhysics();
  return true;
}

void AbstractPopupController::OnBeginShow(PopupContainer& container, Popup& popup) {
  events.onBeginShow.Raise(container, popup);
}

void AbstractPopupController::OnShown(PopupContainer& container, Popup& popup) {
  events.onShown.Raise(container, popup);
}

void AbstractPopupController::OnPaused(PopupContainer& container, Popup& popup) {
  events.onPaused.Raise(container, popup);
}

void AbstractPopupController::OnResumed(PopupContainer& container, Popup& popup) {
  events.onResumed.Raise(container, popup);
}

void AbstractPopupController::OnResumedActive(PopupContainer& container, Popup& popup) {
  events.onResumedActive.Raise(container, popup);
}

void AbstractPopupController::OnBeginDismiss(PopupContainer& container, Popup& popup) {
  events.onBeginDismiss.Raise(container, popup);
}

void AbstractPopupController::OnDismissed(PopupContainer& container, Popup& popup) {
  events.onDismissed.Raise(container, popup);
}
