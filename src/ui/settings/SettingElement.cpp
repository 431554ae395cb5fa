/*
 * Connects a row of the settings to one stored flag. FlagOf turns the row's type into a getter and
 * a setter, which OnClick uses to flip the flag and OnEnable to display it.
 */
#include "ui/settings/SettingElement.h"

#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "engine/reflection/Registry.h"

namespace {

struct Flag {
  bool (*get)();
  void (*set)(bool);
};

Flag FlagOf(SettingElementType type) {
  using Pellum::Settings;
  if (type == SettingElementType::Vibrate) return {Settings::VibrateEnabled, Settings::SetVibrateEnabled};
  if (type == SettingElementType::Music) return {Settings::MusicEnabled, Settings::SetMusicEnabled};
  // Every type other than Vibrate and Music ends up here, so a new type needs its own line above.
  return {Settings::SfxEnabled, Settings::SetSfxEnabled};
}

}  // namespace

void SettingElement::Register(engine::Registry& types) {
  types.Enum<SettingElementType>("SettingElementType", {"Vibrate", "Music", "Sound"});
  types.Class<SettingElement, engine::Component>("SettingElement")
      .Field("type", &SettingElement::type)
      .Field("onLabel", &SettingElement::onLabel)
      .Field("offLabel", &SettingElement::offLabel)
      .Field("disableIcon", &SettingElement::disableIcon)
      .Method("OnClick", &SettingElement::OnClick);
}

void SettingElement::OnClick() {
  const Flag flag = FlagOf(type);
  flag.set(!flag.get());
  // Reads the flag back after setting it, so the row shows what was stored.
  Show(flag.get());
  SoundManager::Instance().ToggleOnOff();
}

void SettingElement::OnEnable() {
  // A type outside the enum's range would pass for sound in FlagOf, so such a row is left as it
  // is.
  if (type >= SettingElementType::Vibrate && type <= SettingElementType::Sound) Show(FlagOf(type).get());
}

void SettingElement::Show(bool on) const {
  onLabel->SetActive(on);
  offLabel->SetActive(!on);
  disableIcon->SetActive(!on);
}
