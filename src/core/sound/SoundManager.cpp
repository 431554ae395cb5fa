#include "core/sound/SoundManager.h"

#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/wiring/Selectors.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"

namespace {

engine::Handle<SoundManager> instance;

}  // namespace

void SoundManager::Register(engine::Registry& types) {
  auto manager = types.Class<SoundManager, engine::Component>("SoundManager");
  manager.Field("music", &SoundManager::music)
      .Field("sfx", &SoundManager::sfx)
      .Property("Instance", &Instance)
      .Method("ToggleOnOff", &SoundManager::ToggleOnOff);

  // Pairs registered names with members so that one loop can give them all the same attribute. A
  // new clip needs an entry here to be registered.
  const std::pair<const char*, Clip SoundManager::*> clips[] = {
      {"background", &SoundManager::background},
      {"button", &SoundManager::button},
      {"collect_coin", &SoundManager::collect_coin},
      {"collect_gem", &SoundManager::collect_gem},
      {"upgrade_button", &SoundManager::upgrade_button},
      {"powerup_success", &SoundManager::powerup_success},
      {"popup", &SoundManager::popup},
      {"light_bulb_enter", &SoundManager::light_bulb_enter},
      {"house_appear", &SoundManager::house_appear},
      {"house_success", &SoundManager::house_success},
      {"spin", &SoundManager::spin},
      {"spinFinish", &SoundManager::spinFinish},
  };
  for (const auto& [name, field] : clips) manager.Field(name, field).With(FieldIdentifierAttribute());
}

SoundManager& SoundManager::Instance() {
  // Made on first use and given no audio sources, so callers can play sounds without checking
  // whether a manager exists.
  static SoundManager silent;
  return instance ? *instance : silent;
}

void SoundManager::OnCreate() {
  // A second manager leaves the first in charge and returns before it would be kept across scenes.
  if (instance) return Logger::Error<SoundManager>("SoundManager should be singleton");
  instance = this;
  Owner().KeepAcrossScenes();
}

void SoundManager::OnStart() {
  // A manager that lost the claim in OnCreate must not start a second background track.
  if (instance != this) return;
  // The mute flags are set before the music starts, so a player who turned music off doesn't hear
  // its beginning.
  ToggleOnOff();
  if (background) PlayMusic(background);
}

void SoundManager::OnEnable() {
  Mediation::OnAdShown.Subscribe(this, &SoundManager::OnAdShown);
  Mediation::OnAdDismissed.Subscribe(this, &SoundManager::OnAdDismissed);
}

void SoundManager::OnDisable() {
  Mediation::OnAdShown.Unsubscribe(this);
  Mediation::OnAdDismissed.Unsubscribe(this);
}

// Settings say what is enabled while the sources take what is muted, hence the negations: music on
// and effects off gives Mute(false, true).
void SoundManager::ToggleOnOff() { Mute(!Pellum::Settings::MusicEnabled(), !Pellum::Settings::SfxEnabled()); }

void SoundManager::Mute(bool muteMusic, bool muteSfx) {
  if (music) music->SetMuted(muteMusic);
  if (sfx) sfx->SetMuted(muteSfx);
}

void SoundManager::PlayMusic(const Clip& clip) {
  // The source is checked before the clip, so a manager without sources doesn't log missing clips
  // either.
  if (!music) return;
  if (!clip) return platform::log::Error("No audio clip!!!");
  music->clip = clip;
  music->loop = true;
  music->Play();
}

void SoundManager::PlaySfx(const Clip& clip) {
  if (!sfx) return;
  if (!clip) return platform::log::Error("No audio clip!!!");
  sfx->PlayOneShot(*clip);
}
