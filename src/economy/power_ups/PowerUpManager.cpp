/*
 * Applies each stage of a city's life to its power-ups together and makes up for time lost to
 * advertisements. Wakeup resets them, Load brings back their end times and Resume restarts those
 * with time left, so the calls must follow that order. The loops go through PowerUps, which fixes
 * the set and its order. Around an advertisement, OnAdShown notes the time left on each running
 * boost and OnAdDismissed gives it back.
 */
#include "economy/power_ups/PowerUpManager.h"

#include <utility>

#include "core/logging/Logger.h"
#include "core/storage/IPersistentDataStorage.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"

void PowerUpManager::Register(engine::Registry& types) {
  using Self = PowerUpManager;
  auto manager = types.Class<Self, engine::Asset>("PowerUpManager").Property("Instance", &Self::Instance);
  // Registers the field and its property as a pair. PowerUpNames finds a power-up through the
  // field, so one registered without it would be missing from that list.
  const auto powerUp = [&](const char* fieldName, auto field, const char* propertyName, auto property) {
    manager.Field(fieldName, field)
        .Property(propertyName, property)
        .With(Pellum::PropertyIdentifierAttribute{});
  };
  powerUp("videoGold", &Self::videoGold, "VideoGold", &Self::VideoGold);
  powerUp("videoSpeed", &Self::videoSpeed, "VideoSpeed", &Self::VideoSpeed);
  powerUp("videoPower", &Self::videoPower, "VideoPower", &Self::VideoPower);
  powerUp("costReducer", &Self::costReducer, "CostReducer", &Self::CostReducer);
  powerUp("candyRush", &Self::candyRush, "CandyRush", &Self::CandyRush);
}

// Follows the current city, so a kept reference may belong to another city after a switch.
PowerUpManager& PowerUpManager::Instance() { return *Cities::Current().powerUpManager; }

std::vector<std::string> PowerUpManager::PowerUpNames() {
  std::vector<std::string> names;
  for (const engine::Member* member : engine::TypeOf<PowerUpManager>().Members()) {
    // Properties are skipped, as each power-up has one beside its field and would otherwise be
    // listed twice. The names returned are thus those of the fields, such as `videoGold`.
    if (member->kind == engine::Member::Kind::Field &&
        member->ValueType()->DerivesFrom(engine::TypeOf<PowerUp>()))
      names.push_back(member->name);
  }
  return names;
}

const engine::Member* PowerUpManager::GetPowerUpField(std::string_view name) {
  return engine::TypeOf<PowerUpManager>().FindMember(name, engine::Member::Kind::Field);
}

// A power-up left out here would not be woken, loaded, resumed or saved by the manager.
std::array<PowerUp*, 5> PowerUpManager::PowerUps() const {
  return {videoGold, videoSpeed, videoPower, costReducer, candyRush};
}

std::vector<std::pair<std::string, PowerUp*>> PowerUpManager::Meta() const {
  std::vector<std::pair<std::string, PowerUp*>> all;
  for (PowerUp* powerUp : PowerUps()) all.emplace_back(powerUp->id, powerUp);
  return all;
}

void PowerUpManager::Inject(const BaseParameters& parameters) {
  for (PowerUp* powerUp : PowerUps()) parameters.Inject(*powerUp);
}

void PowerUpManager::Wakeup() {
  for (PowerUp* powerUp : PowerUps()) powerUp->Wakeup();
  // Unsubscribing first keeps a repeated Wakeup from handling each advertisement twice.
  Mediation::OnAdShown.Unsubscribe(this);
  Mediation::OnAdShown.Subscribe(this, &PowerUpManager::OnAdShown);
  Mediation::OnAdDismissed.Unsubscribe(this);
  Mediation::OnAdDismissed.Subscribe(this, &PowerUpManager::OnAdDismissed);
}

void PowerUpManager::Load(const IPersistentDataStorage& storage) {
  for (PowerUp* powerUp : PowerUps()) storage.Load(*powerUp);
}

void PowerUpManager::BindParameters(Parameters& parameters) {
  for (PowerUp* powerUp : PowerUps()) {
    // The candy rush keeps its own bonus duration, which starts at 0, so the shop's bonus does not
    // lengthen it.
    if (powerUp != &CandyRush()) powerUp->SetBonusDuration(*parameters.ExtendedRVBonusDuration);
  }
  videoPower->SetBonusFactor(parameters.PowerRvBonus);
  videoSpeed->SetBonusFactor(parameters.SpeedRvBonus);
}

void PowerUpManager::Resume() {
  for (PowerUp* powerUp : PowerUps()) powerUp->Resume();
}

void PowerUpManager::Save(IPersistentDataStorage& storage) {
  for (PowerUp* powerUp : PowerUps()) storage.Store(*powerUp);
}

void PowerUpManager::Prestige(IPersistentDataStorage& storage) {
  for (PowerUp* powerUp : PowerUps()) {
    // Deactivate logs an error on an idle power-up, hence the check. Storing comes afterwards, so
    // the record of a boost that was running holds an end time of 0 and cannot bring it back.
    if (powerUp->Activated()) powerUp->Deactivate();
    storage.Store(*powerUp);
  }
}

void PowerUpManager::PenaltyForTimeCheat() {
  for (PowerUp* powerUp : PowerUps()) powerUp->PenaltyForTimeCheat();
}

void PowerUpManager::OnAdShown() {
  Logger::Log<PowerUpManager>("OnAdShown");
  // Drops notes from an advertisement whose dismissal never arrived, so stale times are not given
  // back.
  ps.clear();
  for (PowerUp* powerUp : PowerUps()) {
    if (powerUp->Activated()) ps.push_back({powerUp, powerUp->Remaining()});
  }
}

void PowerUpManager::OnAdDismissed() {
  Logger::Log<PowerUpManager>("OnAdDismissed");
  // A boost with 90 seconds left before a 30-second advertisement is set back to 90. One that ran
  // out meanwhile is started again by EnsureRemaining. Emptying the list in the same step makes a
  // repeated dismissal do nothing.
  for (const auto& [powerUp, remaining] : std::exchange(ps, {})) powerUp->EnsureRemaining(remaining);
}
