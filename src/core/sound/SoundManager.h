#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Plays the game's music and sound effects, as far as the player wants them.
class SoundManager : public engine::Component {
public:
  using Clip = engine::Handle<engine::AudioClip>;

  static void Register(engine::Registry& types);
  /// The first one created. Before that, one that stays silent.
  static SoundManager& Instance();

  /// Follows the player's settings. Muted music plays on unheard.
  void ToggleOnOff();
  void MuteAll() { Mute(true, true); }
  void ResumeAll() { ToggleOnOff(); }

  void PlayMusic(const Clip& clip);
  void PlaySfx(const Clip& clip);

  void PlayButtonSound() { PlaySfx(button); }
  void PlayCoindSound() { PlaySfx(collect_coin); }
  void PlayGemSound() { PlaySfx(collect_gem); }
  void PlayUpgradeButtonSound() { PlaySfx(upgrade_button); }
  void PlayPowerupSound() { PlaySfx(powerup_success); }
  void PlayPopupSound() { PlaySfx(popup); }
  void PlayLightBulbEnter() { PlaySfx(light_bulb_enter); }
  void PlayHouseUnlockedSound() { PlaySfx(house_appear); }
  void PlayHouseLitSound() { PlaySfx(house_success); }
  void PlaySpinSound() { PlaySfx(spin); }
  void PlaySpinFinishSound() { PlaySfx(spinFinish); }

private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAdShown() {}
  void OnAdDismissed() {}
  void Mute(bool muteMusic, bool muteSfx);

  engine::Handle<engine::AudioSource> music;
  engine::Handle<engine::AudioSource> sfx;
  Clip background;
  Clip button;
  Clip collect_coin;
  Clip collect_gem;
  Clip upgrade_button;
  Clip powerup_success;
  Clip popup;
  Clip light_bulb_enter;
  Clip house_appear;
  Clip house_success;
  Clip spin;
  Clip spinFinish;
};
