/*
 * Answers a click that RippleBase has let through: first the button sound, if it is on, then the
 * onClick callbacks.
 */
#include "ui/widgets/RippleButton.h"

#include "core/sound/SoundManager.h"
#include "engine/reflection/Registry.h"

void RippleButton::Register(engine::Registry& types) {
  types.Class<RippleButton, RippleBase>("RippleButton")
      .Field("soundOn", &RippleButton::soundOn)
      .Field("onClick", &RippleButton::onClick);
}

void RippleButton::OnClicked() {
  if (soundOn) SoundManager::Instance().PlayButtonSound();
  onClick.Raise();
}
