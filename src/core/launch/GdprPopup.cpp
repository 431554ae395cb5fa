/*
 * Shows two switches to the bound widgets and, on agreement, stores the consent and tells whoever
 * opened the popup. The stored state outlives the popup, while the switches and the callback
 * belong to this object.
 */
#include "core/launch/GdprPopup.h"

#include "engine/reflection/Registry.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

// Earlier answers are stored under this exact spelling; a changed key would leave them unread.
constexpr std::string_view ConsentKey = "__fk_consense_state__";

}  // namespace

void GdprPopup::Register(engine::Registry& types) {
  types.Class<GdprPopup, Popup, IDataProvider>("GdprPopup")
      .Property("ConsenseState", &ConsenseState, &SetConsenseState)
      .Property("ToS_Agreed", &GdprPopup::ToS_Agreed, &GdprPopup::SetToS_Agreed)
      .Property("Iam16", &GdprPopup::Iam16, &GdprPopup::SetIam16)
      .Property("Consented", &GdprPopup::Consented)
      .Method("OnAgreed", &GdprPopup::OnAgreed);
}

int GdprPopup::ConsenseState() { return platform::Current().preferences->GetInt(ConsentKey); }

void GdprPopup::SetConsenseState(int state) {
  platform::Current().preferences->SetInt(ConsentKey, state);
  platform::Current().preferences->Save();
}

void GdprPopup::SetToS_Agreed(bool value) {
  tosAgreed = value;
  // `Consented` is derived from both switches, so its widgets need this notice too: with one
  // switch off it turns false.
  RaiseChanged();
}

void GdprPopup::SetIam16(bool value) {
  iam16 = value;
  RaiseChanged();
}

void GdprPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  const auto* callback = data.Get<std::function<void(bool)>>();
  // Replaced on each show, so a callback from an earlier one can't linger.
  onConsenseChanged = callback ? *callback : nullptr;
}

void GdprPopup::OnAgreed() {
  SetConsenseState(1);
  // The consent is stored before the callback runs, so the callback already sees it. Emptying the
  // field first means a second press calls nothing.
  if (const auto callback = std::exchange(onConsenseChanged, {})) callback(ConsenseState() == 1);
  Dismiss(false);
}
