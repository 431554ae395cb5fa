/*
 * Runs the bulb production bar and sells a bulb when it is full. Produce moves the bar each frame,
 * tells the bindings when the button becomes usable or stops being so, and clicks by itself under
 * auto-buy. A sale empties the bar, which starts the next round. A second routine, running in the
 * Halloween season, sends scary bulbs one after another.
 */
#include "ui/hud/BulbBuyButton.h"

#include <algorithm>
#include <cmath>

#include "analytics/hub/Analytics.h"
#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/seasons/EventManager.h"
#include "economy/seasons/HalloweenEvent.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"

namespace {

using Pellum::Settings;

const Pellum::Events::HalloweenEvent& Halloween() {
  return *Pellum::Events::EventManager::Instance().Halloween();
}

}  // namespace

void BulbBuyButton::Register(engine::Registry& types) {
  types.Class<BulbBuyButton, UpgradeButton>("BulbBuyButton")
      .Field("progress", &BulbBuyButton::progress)
      .Field("BulbFrequencyFinal", &BulbBuyButton::bulbFrequencyFinal)
      .With(InjectParameterAttribute{Names::BulbFrequencyFinal})
      .Property("Progress", &BulbBuyButton::Progress)
      .Property("EnableX2Power", &BulbBuyButton::EnableX2Power)
      .Property("EnableX2Speed", &BulbBuyButton::EnableX2Speed)
      .Method("OnEventStateChanged", &BulbBuyButton::OnEventStateChanged);
}

// Gold is spent and the price raised only once a bulb has really been spawned. Clearing
// progressValue here, and not just elapsed, disables the button at once; otherwise a second click
// before Produce runs again could buy another bulb from the same full bar.
void BulbBuyButton::OnClicked() {
  if (Disabled()) return;
  if (BulbFactory().SpawnRandomBulb(false)) {
    Cities::Current().SpendGold(Upgradable()->Upgrade());
    elapsed = 0;
    progressValue = EmptyBar;
  }
  EventDispatcher::Instance().Dispatch(Pellum::EventType::BuyBulb);
  if (!BulbFactory().AutoBuy()) Analytics::OnBuyBulb();
}

std::string BulbBuyButton::Cost() { return engine::Format("${0:0.#}", Upgradable()->Price()); }

// The bar starts at 0.29, so 0.99 is reached at a share of 0.70 / 0.71, about 98.6% of the
// interval: some 3.94 seconds out of 4.
bool BulbBuyButton::Enabled() {
  const CityData& city = Cities::Current();
  return city.CurrentState() == CityData::State::Operating && Upgradable()->CanUpgrade(city.Gold()) &&
         progressValue >= 0.99f && BulbFactory().CanSpawn();
}

bool BulbBuyButton::EnableX2Power() const { return PowerUpManager::Instance().VideoPower().Activated(); }

bool BulbBuyButton::EnableX2Speed() const { return PowerUpManager::Instance().VideoSpeed().Activated(); }

float BulbBuyButton::ScaryBulbFreq() const { return Halloween().ScaryBulbFreq(); }

BulbFactory& BulbBuyButton::BulbFactory() const { return City::Current()->BulbFactory(); }

// Before OnStart nothing is spawned, since OnStart makes its own check of the season. Testing the
// handle keeps a repeated event from starting a second loop beside the running one.
void BulbBuyButton::OnEventStateChanged() {
  if (!Settings::IsHalloween()) {
    spawnScaryBulbRoutine.Stop();
  } else if (started && !spawnScaryBulbRoutine) {
    BulbFactory().SpawnScaryBulb();
    spawnScaryBulbRoutine = StartRoutine(SendScaryBulbs());
  }
}

void BulbBuyButton::OnStart() {
  started = true;
  // Has to precede Produce, which reads the injected bulbFrequencyFinal.
  Cities::Current().Parameters().Inject(*this);
  StartRoutine(Produce());
  if (!Settings::IsHalloween()) return;
  // The season's announcement ends by turning the camera to a scary bulb, so there has to be one.
  if (!Halloween().DidNotify()) BulbFactory().SpawnScaryBulb();
  spawnScaryBulbRoutine = StartRoutine(SendScaryBulbs());
}

engine::Routine BulbBuyButton::Produce() {
  bool wasEnabled = true;
  for (;;) {
    // Read every frame, so a changed frequency affects the bulb already in production.
    const auto interval = bulbFrequencyFinal->Value().AsFloat();
    if (elapsed < interval) elapsed += engine::Time::Delta();
    const float share = elapsed / interval;
    // With an interval of 4 seconds and 2 elapsed, the share is 0.5 and the bar stands at 0.29 +
    // 0.71 * 0.5 = 0.645.
    progressValue = std::lerp(EmptyBar, 1.0f, share > 0 ? std::min(share, 1.0f) : 0);
    progress->SetFill(progressValue);

    // Raises a change only when the state flips, not on every frame.
    if (Enabled() != wasEnabled) {
      wasEnabled = !wasEnabled;
      TriggerChange();
    }
    if (wasEnabled && BulbFactory().AutoBuy()) OnClicked();
    co_await engine::NextFrame();
  }
}

engine::Routine BulbBuyButton::SendScaryBulbs() {
  co_await engine::Until([] { return !Settings::LockUI(); });
  while (Settings::IsHalloween()) {
    // The delay begins once no scary bulb is left, so this loop never adds one to another still on
    // its way. The season is tested again after the delay because it may end meanwhile.
    co_await engine::Until([this] { return BulbFactory().ScaryBulbs().empty(); });
    co_await engine::Seconds(ScaryBulbFreq());
    if (Settings::IsHalloween()) BulbFactory().SpawnScaryBulb();
  }
}
