/*
 * Runs the visits of the gift box as a loop. Once the city is shown and enough buildings are
 * unlocked, Setup hides the box and starts the cooldown or, with the day's visits used up, a wait
 * for midnight. ShowWhenDue then calls Show, the landing counts the visit, and a tap or the end of
 * Duration leads through Leave back to Setup. The Hide in Setup ends earlier waits, so two loops
 * do not run side by side.
 */
#include "ui/pickups/Present.h"

#include <cstdint>

#include "analytics/hub/Analytics.h"
#include "city/buildings/Block.h"
#include "city/particles/MainParticle.h"
#include "city/root/City.h"
#include "core/events/EventDispatcher.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "ui/pickups/GiftBoxPopup.h"
#include "ui/popups/GamePopupController.h"

namespace {

SecuredDouble DrawBonus() {
  const float period = engine::random::Range(Present::BonusTimeTravelMin, Present::BonusTimeTravelMax);
  return Cities::Current().IncomeForPeriod(period).Round();
}

bool CityIsShown() { return City::Current() && City::Current()->State() == City::CityState::Shown; }

}  // namespace

void Present::Register(engine::Registry& types) {
  types.Class<Present, WanderingBox>("Present")
      .Property("VideoToday", &Present::VideoToday)
      .Method("Setup", &Present::Setup);
}

// Day and count share one number, day * 100 + count. Two visits on day 20000 are stored as
// 2000002; on day 20001 the division still gives 20000, so the count reads as 0 without a reset.
// The count must stay below 100, or it would spill into the day.
int Present::VideoToday() {
  const std::int64_t stored = Pellum::Settings::PresentVideoToday();
  return stored / 100 == TimeUtils::CurrentDays() ? static_cast<int>(stored % 100) : 0;
}

void Present::SetVideoToday(int count) {
  Pellum::Settings::SetPresentVideoToday(TimeUtils::CurrentDays() * 100 + count);
}

bool Present::Activated() {
  return Cities::AllCities().front()->UnlockedPrestigeBuildingCountNoSpecial() >= RequireBuildingUnlocked;
}

void Present::Setup() {
  Hide();
  Logger::Log<Present>("Video today {0}", VideoToday());
  if (VideoToday() >= PresentPerDay) {
    // Counted in ticks up to the start of the next day: with one hour left the wait is 3600
    // seconds.
    const std::int64_t midnight = (TimeUtils::CurrentDays() + 1) * TimeSpan::TicksPerDay;
    const std::int64_t seconds = (midnight - TimeUtils::CurrentTicks()) / TimeSpan::TicksPerSecond;
    Logger::Log<Present>("Wait {0} seconds to reset present", seconds);
    WaitForNextReset(static_cast<double>(seconds));
  } else if (City::Current()->LatestBlock()) {
    Cooldown();
  }
}

void Present::WaitForNextReset(double seconds) {
  Extensions::Delay(*this, static_cast<float>(seconds), [this] { Setup(); });
}

void Present::Show() {
  const Block* block = City::Current()->LatestBlock();
  if (!block) return Hide();
  SetBonus(DrawBonus());
  DropInto(block->BoxCollider().WorldBounds());
  Analytics::OnVideoButtonShown(Mediation::RewardType::GiftBox);
}

void Present::OnTapped() {
  // The flag is set on landing and cleared by Hide, so taps during the fall or after leaving do
  // nothing.
  if (!showing) return;
  GamePopupController::Instance()->Show<GiftBoxPopup>(true, Bonus());
  Leave();
}

void Present::OnEnable() {
  Hide();
  EventDispatcher::Instance().AddListener(Pellum::EventType::BuildingUnlocked, this,
                                          &Present::OnBuildingUnlocked);
  // A returning player need not unlock yet another building.
  Extensions::WaitUntil(*this, CityIsShown, [this] { OnBuildingUnlocked(); });
}

void Present::OnDisable() {
  EventDispatcher::Instance().RemoveListeners(this);
  StopAllRoutines();
}

void Present::OnBuildingUnlocked() {
  if (!CityIsShown() || !Activated() || !City::Current()->LatestBlock()) return;
  // The first success ends the listening, so later unlocks do not restart a visit that is under
  // way.
  EventDispatcher::Instance().RemoveListeners(this);
  Setup();
}

void Present::OnLanded() {
  // The visit counts from the landing, whether or not the box is then tapped.
  SetVideoToday(VideoToday() + 1);
  Extensions::Delay(*this, Duration, [this] { Leave(); });
}

engine::Routine Present::ShowWhenDue() {
  co_await engine::Seconds(Interval);
  // Each check draws a new random amount, so the box stays away while the income is too small to
  // be worth a visit.
  co_await engine::Until([] { return DrawBonus() > 1; });
  Show();
}

void Present::Leave() {
  // The particle must come first, because Setup moves the box out of sight and its position would
  // be lost.
  MainParticle::Instance()->SpawnBuildingFullyLitParticle(Owner().Position());
  Setup();
}
