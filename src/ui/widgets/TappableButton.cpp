/*
 * Registers the component, so that data can fill its onTap callbacks.
 */
#include "ui/widgets/TappableButton.h"

#include "engine/reflection/Registry.h"

void TappableButton::Register(engine::Registry& types) {
  types.Class<TappableButton, engine::Component>("TappableButton").Field("onTap", &TappableButton::onTap);
}
