/*
 * Both answers dismiss the popup and run its callback; accepting opens the store first. The answer
 * isn't stored.
 */
#include "core/launch/UpdatePopup.h"

#include "core/config/Global.h"
#include "core/device/StoreUtils.h"
#include "engine/reflection/Registry.h"

void UpdatePopup::Register(engine::Registry& types) {
  types.Class<UpdatePopup, Popup, IDataProvider>("UpdatePopup")
      .Method("Accept", &UpdatePopup::Accept)
      .Method("NoThanks", &UpdatePopup::NoThanks);
}

void UpdatePopup::Accept() {
  StoreUtils::OpenStore(Global::AppID);
  NoThanks();
}

void UpdatePopup::NoThanks() {
  Dismiss(false);
  CallBack();
}
