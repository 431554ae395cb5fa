/*
 * Plays in rounds: each closes the popups, then takes a turn if a city is running, and otherwise
 * gives consent or waits a moment. A turn goes through its errands in a fixed order; they ask
 * `advice` what is worth doing and carry it out through `controls`. An errand that returns true
 * may have left a popup open, so the turn closes popups and checks the city again before it goes
 * on. Progress is measured in session time throughout.
 */
#include "replay/autoplay/Player.h"

#include <algorithm>

#include <fmt/core.h>

#include "city/buildings/Block.h"
#include "city/buildings/Building.h"
#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "core/popups/Popup.h"
#include "core/storage/CityDataStorage.h"
#include "economy/boosters/AbstractBooster.h"
#include "economy/buildings/BlockData.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "replay/Session.h"
#include "replay/autoplay/Advice.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/buildings/BuildingPopup.h"
#include "ui/hud/BulbBuyButton.h"

namespace replay {
namespace {

constexpr double GlanceSeconds = 0.5;
constexpr double SceneChangeSeconds = 3;

bool InCity() {
  // The scene and the model must both be ready, since the errands go on to use City::Current()
  // without a check.
  return City::Current() && City::Current()->State() == City::CityState::Shown &&
         Cities::Current().CurrentState() == CityData::State::Operating;
}

/// The Buy button of the row that `sells`, in the popup on top.
template <class Row>
engine::SceneObject* BuyButton(auto sells) {
  // Null, for want of a popup or a matching row, is a valid answer: Controls::Tap then taps
  // nothing.
  if (!Controls::TopPopup()) return nullptr;
  for (Row* row : Controls::TopPopup()->Owner().GetAllInChildren<Row>()) {
    if (sells(*row)) return row->Owner().Find("Buy");
  }
  return nullptr;
}

}  // namespace

void Player::Play(double seconds) {
  const double end = session.Played() + seconds;
  // Time before this call must not count as waiting for gold.
  lastAffordable = session.Played();
  while (session.Played() < end) {
    controls.ClosePopups();
    if (InCity()) {
      Report();
      TakeTurn();
    } else if (!controls.Consent()) {
      session.Wait(GlanceSeconds);
    }
  }
  controls.ClosePopups();
  // No count equals -1, so the last line is printed even if nothing has changed.
  reportedLit = -1;
  if (InCity()) Report();
}

void Player::TakeTurn() {
  bool busy = false;
  for (const Errand errand : {&Player::Travel, &Player::SpendCells, &Player::Prestige, &Player::Unlock,
                              &Player::UpgradeBulbs, &Player::Invest, &Player::Collect}) {
    if (!(this->*errand)()) continue;
    busy = true;
    controls.ClosePopups();
    // Travel and Prestige can leave a scene change under way, in which the remaining errands have
    // no city to work on.
    if (!InCity()) return;
    BuyBulb();
    Report();
  }
  // An idle turn must still use up time, or Play could loop with its clock standing still. A bulb
  // bought or a tap to hurry does so by itself; otherwise the wait does.
  if (!busy && !BuyBulb() && !HurryBulbs()) session.Wait(GlanceSeconds);
}

void Player::Report() {
  const CityData& city = Cities::Current();
  // Taken before lastAffordable moves on, so that the stretch just ending is counted: affordable
  // at 100 and not again until 112 gives a wait of 12.
  longestWait = std::max(longestWait, session.Played() - lastAffordable);
  if (advice::AnythingAffordable(city)) lastAffordable = session.Played();

  const int lit = city.LitBuildingCountNoSpecial();
  // A change of count prints at once without restarting the minute: after a line at 0 and a change
  // at 30, the next regular line is still due at 60.
  if (!Due("report", 60) && lit == reportedLit) return;
  reportedLit = lit;
  fmt::print(
      "autoplay played={:.1f} city={} lit={} done={:d} income={:.3g} cells={:.0f} prestiges={} wait={:.1f}\n",
      session.Played(), city.Index() + 1, lit, advice::AllLit(city), advice::Income(city),
      static_cast<double>(city.Cell()), city.DataStorage().PrestigeCount(), longestWait);
}

bool Player::Due(const std::string& screen, double seconds) {
  const auto last = visits.find(screen);
  if (last != visits.end() && session.Played() < last->second + seconds) return false;
  visits[screen] = session.Played();
  return true;
}

bool Player::Travel() {
  if (!advice::ShouldTravel(Cities::Current()) || !controls.Open("Travel/Button")) return false;
  if (controls.TapInPopup("Go")) session.Wait(SceneChangeSeconds);
  // True even if Go was not reached, because the popup is open and has to be closed.
  return true;
}

bool Player::Prestige() {
  if (!advice::ShouldPrestige(Cities::Current()) || !OpenBoosters("PrestigeTab")) return false;
  // Forces a line with the figures as they stand before the prestige.
  reportedLit = -1;
  Report();
  controls.TapInPopup("PrestigePanel/Start");
  controls.Settle();
  if (controls.TapInPopup("Full/Proceed")) session.Wait(SceneChangeSeconds);
  return true;
}

bool Player::SpendCells() {
  const CityData& city = Cities::Current();
  // Due starts its 30 seconds when it says yes, so it is asked only once there is something to
  // buy. A failed opening uses up the visit too.
  if (!advice::CellBooster(city) || !Due("cells", 30) || !OpenBoosters("PrestigeTab")) return false;
  while (AbstractBooster* booster = advice::CellBooster(city)) {
    // Without this exit, a booster that could not be bought would be advised again without end.
    if (!Buy(*booster)) break;
  }
  return true;
}

bool Player::BuyBulb() {
  if (City::Current()->BulbFactory().AutoBuy() || Cities::Current().GetCanEnterBuildings().empty())
    return false;
  auto* button = engine::World::Instance().Find<BulbBuyButton>();
  return button && button->Enabled() && controls.Tap(&button->Owner());
}

bool Player::Unlock() {
  const BuildingData* building = advice::BuildingToUnlock(Cities::Current());
  if (!building) return false;
  const BlockData& block = building->BlockData();
  // With a locked block only the block is opened now; the building is left to the advice of a
  // later turn.
  return controls.TapInTown(block.Unlocked() ? building->Building()->Owner().Find("Sale/Build")
                                             : block.Block()->Owner().Find("Board/Unlock"));
}

bool Player::UpgradeBulbs() {
  const CityData& city = Cities::Current();
  if (!advice::BulbUpgrade(city) || !Due("factory", 20) || !controls.Open("LeftSlot/Upgrades")) return false;
  while (const Upgradable* upgrader = advice::BulbUpgrade(city)) {
    const int level = upgrader->CurrentLevel();
    controls.Tap(BuyButton<UpgradeButton>([&](auto& row) { return row.Upgradable() == upgrader; }));
    // The model decides whether the tap worked. An unchanged level ends the loop, as the same
    // upgrade would come up again.
    if (upgrader->CurrentLevel() == level) break;
  }
  return true;
}

bool Player::Invest() {
  const CityData& city = Cities::Current();
  const advice::Investment best = advice::BestInvestment(city);
  // The best choice may be too dear: at a cost of 500 with 300 in hand it is left alone, and only
  // a cheap booster is considered. If there is no choice at all, the cost of 0 passes, but both
  // pointers are null and nothing is bought.
  const bool affordable = best.cost <= city.Gold();
  AbstractBooster* booster = affordable ? best.booster : nullptr;
  if (!booster && advice::CheapBooster(city) && Due("boosters", 20)) booster = advice::CheapBooster(city);
  if (booster && OpenBoosters("GoldTab")) {
    while (booster && Buy(*booster)) booster = advice::CheapBooster(city);
    return true;
  }
  return affordable && best.building && LevelUp(*best.building, best.level);
}

bool Player::LevelUp(BuildingData& building, int level) {
  if (!controls.TapInTown(&building.Building()->EvolvedVisual(building.LastEvolvedIndex()))) {
    // It hides behind a neighbour, whose screen leads to it.
    const BuildingData* neighbour = building.Previous() ? building.Previous() : building.Next();
    if (!controls.TapInTown(&neighbour->Building()->EvolvedVisual(neighbour->LastEvolvedIndex())))
      return false;
  }
  controls.Settle();
  // The cast also ends the loop when no popup, or one of another kind, is on top.
  while (auto* popup = dynamic_cast<BuildingPopup*>(Controls::TopPopup())) {
    if (&popup->Data() == &building) {
      // Held until the wanted level is reached or the popup is no longer enabled, and for no
      // longer than LongestHold.
      controls.HoldInPopup("LevelUp", [&] { return building.CurrentLevel() >= level || !popup->Enabled(); });
      break;
    }
    const BuildingData* shown = &popup->Data();
    // Walks one building at a time by GlobalIndex: from 3 to 5 takes Next twice. A tap that leaves
    // the same building shown ends the walk.
    controls.TapInPopup(shown->GlobalIndex() < building.GlobalIndex() ? "Next" : "Previous");
    if (&popup->Data() == shown) break;
  }
  return true;
}

bool Player::Collect() {
  const BuildingData* building = advice::BuildingToCollect(Cities::Current());
  return building && controls.TapInTown(building->Building()->Owner().Find("Earning/Cash"));
}

bool Player::HurryBulbs() {
  if (Cities::Current().HadLitBuilding()) return false;
  controls.Tap(engine::Vec2(engine::Camera::Main()->PixelSize()) * engine::Vec2(0.5f, 0.25f));
  return true;
}

bool Player::OpenBoosters(const std::string& tab) {
  if (!controls.Open("RightSlot/Boosters")) return false;
  // The result of this tap is not passed on: true means that a popup is open, not that the tab was
  // found.
  controls.TapInPopup(tab);
  return true;
}

bool Player::Buy(AbstractBooster& booster) {
  controls.Tap(BuyButton<BoosterButton>([&](auto& row) { return row.Booster() == &booster; }));
  controls.Settle();
  // Ownership is read from the model, so a tap that missed or was refused counts as no purchase.
  return booster.Own();
}

}  // namespace replay
