/*
 * Closes the popup, then makes the tracking request and runs the popup's callback on its answer,
 * whichever status that is: the lambda takes none.
 */
#include "core/launch/AppTrackingPopup.h"

#include "core/device/AppTrackingTransparency.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Event.h"

void AppTrackingPopup::Register(engine::Registry& types) {
  types.Class<AppTrackingPopup, Popup>("AppTrackingPopup").Method("Ok", &AppTrackingPopup::Ok);
}

void AppTrackingPopup::Ok() {
  using Tracking = Pellum::AppTrackingTransparency;
  Dismiss(false);
  Tracking::Request(engine::Delegate<Tracking::Status>(this, [this] { CallBack(); }));
}
