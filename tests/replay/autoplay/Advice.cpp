/*
 * Judges what is worth doing next in a city. It reads figures and picks, and leaves the acting to
 * its caller. Many costs are weighed in seconds of the city's income, so the same rules hold for
 * small sums and huge ones. `Income`, `NextBuilding` and the waiting times feed the choices of
 * what to unlock, collect, upgrade or boost, and when to prestige or travel. A null result means
 * that nothing qualifies.
 */
#include "replay/autoplay/Advice.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterGroup.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buildings/BlockData.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/cities/Parameters.h"
#include "economy/upgrades/UpgradableManager.h"

namespace replay::advice {
namespace {

constexpr double ErrandSeconds = 3;  ///< Finding a building or opening a screen, and closing it again.
constexpr double WalkSeconds = 15;
constexpr double SlowSeconds = 300;
constexpr double StalledSeconds = 3600;
constexpr double CellsToDouble = 50;
constexpr int MostLevelsAtOnce = 50;
constexpr std::size_t MostUnlit = 2;

double ValueOf(const IParameter& node) { return node.Value(); }
double Gold(const CityData& city) { return city.Gold(); }

// Zero when the gold is already there. The floor under the income avoids a division by zero, so a
// shortfall without income gives a huge but finite wait.
double SecondsToAfford(const CityData& city, double cost) {
  return std::max(0.0, cost - Gold(city)) / std::max(Income(city), 1e-9);
}

// In a block that is still locked, the block's own price comes first.
double PriceOf(const BuildingData& building) {
  return building.BlockData().Unlocked() ? building.UnlockCost() : building.BlockData().RequiredGold();
}

// Also 0 when no building is left to unlock, so that `BestInvestment` falls back on its other
// bounds.
double SecondsToNextBuilding(const CityData& city) {
  const BuildingData* next = NextBuilding(city);
  return next ? SecondsToAfford(city, PriceOf(*next)) : 0;
}

/// A rough guess at how long the buildings that are waiting will stay dark.
double SecondsToLight(const CityData& city) {
  const Parameters& figures = city.Parameters();
  // Bulbs are limited by how fast they are made and by how many fit into one walk. At 0.5 seconds
  // a bulb and a capacity of 15, that is the lower of 2 and 1 a second. With a power of 2, 60
  // needed bulbs then take 30 seconds.
  const double bulbsASecond =
      std::min(1 / ValueOf(*figures.BulbFrequencyFinal), ValueOf(*figures.BulbCapacityFinal) / WalkSeconds);
  return city.NeededBulbs() / (bulbsASecond * ValueOf(*figures.BulbPowerFinal));
}

/// The rows that show without scrolling.
std::vector<AbstractBooster*> TopRows(const BoosterGroup& group, std::size_t count) {
  std::vector<AbstractBooster*> rows = group.GetDisplayItems();
  rows.resize(std::min(rows.size(), count));
  return rows;
}

std::vector<AbstractBooster*> GoldBoosters(const CityData& city) {
  return TopRows(city.boosterManager->BoosterGroup(), 6);
}

// The income that the booster would add to its building or block. A multiplier of 3 adds twice the
// present income, since one share is earned already. Types other than these two count as no gain.
double GainOf(const Booster& booster) {
  double income = 0;
  if (const BuildingData* building = booster.TargetBuilding()) income = Income(*building);
  if (const BlockData* block = booster.TargetBlock()) {
    for (const BuildingData* building : block->Buildings()) income += Income(*building);
  }
  using Type = Booster::BoostInfo::Type;
  if (booster.info.type == Type::AutoCollect) return income;  // A till stands full about half the time.
  return booster.info.type == Type::GoldMultiplier ? income * static_cast<double>(booster.info.multiplier - 1)
                                                   : 0;
}

bool IsOpen(const CityData& city) { return city.DataStorage().Unlocked(); }

}  // namespace

double Income(const CityData& city) { return ValueOf(*city.Parameters().BuildingIncomeFinal); }

double Income(const BuildingData& building) {
  if (!building.Lit()) return 0;
  return ValueOf(building.EffectiveValueParameter()) * ValueOf(building.CityIncomeMultiplierFinal());
}

BuildingData* NextBuilding(const CityData& city) {
  for (BuildingData* building : city.Buildings()) {
    if (!building->IsSpecial() && !building->Unlocked()) return building;
  }
  return nullptr;
}

bool AllLit(const CityData& city) {
  return std::ranges::all_of(city.Blocks(),
                             [](auto* block) { return block->IsSpecialBlock() || block->Lit(); });
}

bool AnythingAffordable(const CityData& city) {
  const UpgradableManager& factory = *city.upgradableManager;
  // The bulb cost upgrader is left out because `BulbUpgrade` never picks it. Counting it would
  // report something affordable that no advice here leads to.
  const auto affordable = [&](const Upgradable* item) {
    return item != &factory.BulbCostUpgrader() && item->CanUpgrade(city.Gold());
  };
  return BuildingToUnlock(city) || city.boosterManager->BoosterGroup().AnyAvailable() ||
         std::ranges::any_of(factory.Upgradables(), affordable) ||
         std::ranges::any_of(city.Buildings(),
                             [&](auto* building) { return building->Lit() && affordable(building); });
}

BuildingData* BuildingToUnlock(const CityData& city) {
  // Nothing new is unlocked while enough buildings wait in the dark: one as long as
  // `HadLitBuilding` is false, two after that.
  if (city.GetUnlitBuildings().size() >= (city.HadLitBuilding() ? MostUnlit : 1)) return nullptr;
  BuildingData* next = NextBuilding(city);
  if (next && PriceOf(*next) <= Gold(city) &&
      (next->BlockData().Unlocked() || next->BlockData().Previous()->Lit()))
    return next;

  // Tickets go to the second city first, and then to the landmarks that have come within reach.
  if (!next || !IsOpen(Cities::OtherCity())) return nullptr;
  // A landmark of the last block counts as within reach once its base cost is below that of the
  // next ordinary building.
  for (BuildingData* landmark : city.Blocks().back()->Buildings()) {
    if (!landmark->Unlocked() && landmark->UnlockByTicket() && landmark->baseCost < next->baseCost &&
        landmark->TicketCost() <= Pellum::Settings::Ticket())
      return landmark;
  }
  return nullptr;
}

BuildingData* BuildingToCollect(const CityData& city) {
  BuildingData* best = nullptr;
  // A till has to hold at least a second of income and a fiftieth of the gold to be worth the
  // trip. With an income of 100 and 10,000 gold, that is 200. From there on, `most` is the fullest
  // till so far.
  double most = std::max(Income(city), Gold(city) / 50);
  for (BuildingData* building : city.Buildings()) {
    if (!building->Lit() || building->AutoCollect()) continue;
    const BuildingDataWrapper& till = building->Building()->DataWrapper();
    const double gold = till.EffectiveCollectValue();
    if (!till.Collectable() || gold < most) continue;
    best = building;
    most = gold;
  }
  return best;
}

Investment BestInvestment(const CityData& city) {
  const double income = Income(city);
  // With the next building nearly paid for, only what pays quickly is worth putting that off.
  const double patience = std::max({60.0, 3 * SecondsToNextBuilding(city), 3 * SecondsToLight(city)});
  Investment best;
  double soonest = std::numeric_limits<double>::infinity();
  // Ranks a purchase by the seconds until it has paid for itself: the wait to afford it, then its
  // cost and the income of the errand over its gain. With 1,000 gold and an income of 100, a cost
  // of 2,000 for a gain of 50 takes 10 + 2,300 / 50 = 56 seconds. Gains below a hundredth of the
  // income, and those that need more than `patience` to return the cost, are dropped.
  const auto consider = [&](const Investment& candidate, double gain) {
    if (gain < income / 100 || candidate.cost > gain * patience) return;
    const double seconds =
        SecondsToAfford(city, candidate.cost) + (candidate.cost + income * ErrandSeconds) / gain;
    if (seconds >= soonest) return;
    best = candidate;
    soonest = seconds;
  };

  for (BuildingData* building : city.Buildings()) {
    const double now = Income(*building);
    // Drops buildings that hardly matter. As the comparison includes equality, dark ones go too,
    // even when the city earns nothing.
    if (now <= income / 1000) continue;
    const int current = building->CurrentLevel();
    const int last = std::min<int>(current + MostLevelsAtOnce, building->maxLevel);
    // Income is taken to grow evenly with the level. A building that earns 100 at level 10 makes
    // 10 a level; if level 25 doubles that, reaching it gains 20 * 25 - 100 = 400.
    double perLevel = now / current;
    double cost = 0;
    // `cost` adds up over the levels, and each level on the way is a candidate. So a milestone
    // some levels ahead can win even where a single level would not pay.
    for (int level = current + 1; level <= last && cost < income * patience; ++level) {
      cost += static_cast<double>(building->GetEffectiveCost(level - 1));
      const MicroBoost* milestone = building->BoostAtLevel(level);
      if (milestone && milestone->type == MicroType::Money)
        perLevel *= static_cast<double>(milestone->multiplier);
      consider({.building = building, .level = level, .cost = cost}, perLevel * level - now);
    }
  }
  // Boosters compete with the levels under the same measure; rows of another kind than `Booster`
  // are skipped.
  for (AbstractBooster* row : GoldBoosters(city)) {
    if (const auto* booster = dynamic_cast<const Booster*>(row))
      consider({.booster = row, .cost = row->Price().value}, GainOf(*booster));
  }
  return best;
}

Upgradable* BulbUpgrade(const CityData& city) {
  const UpgradableManager& factory = *city.upgradableManager;
  // The longer the dark will last, the more may be spent, between 3 and 30 seconds of income and
  // never more than the gold at hand. A guess of 60 seconds allows 12 seconds of income.
  const double budget = std::min(Gold(city), Income(city) * std::clamp(SecondsToLight(city) / 5, 3.0, 30.0));
  Upgradable* best = nullptr;
  for (Upgradable* upgrader : factory.Upgradables()) {
    if (upgrader == &factory.BulbCostUpgrader() || !upgrader->CanUpgrade(budget)) continue;
    if (!best || upgrader->Price() < best->Price()) best = upgrader;
  }
  return best;
}

AbstractBooster* CheapBooster(const CityData& city) {
  for (AbstractBooster* booster : GoldBoosters(city)) {
    // Takes the first in display order that costs no more than five seconds of income, not the
    // cheapest.
    if (booster->CanBuy() && booster->Price().value <= 5 * Income(city)) return booster;
  }
  return nullptr;
}

AbstractBooster* CellBooster(const CityData& city) {
  for (AbstractBooster* booster : TopRows(city.boosterManager->PremiumGroup(), 4)) {
    // Keeps at least two thirds of the cells: with 90 held, a booster may cost up to 30.
    if (booster->Price().value <= city.Cell() / 3) return booster;
  }
  return nullptr;
}

bool ShouldPrestige(const CityData& city) {
  if (!city.Blocks().front()->Lit()) return false;
  // Cells count on top of a base of 50, so what doubles the gain rises with those held: 50 new
  // ones with none in hand, but 150 with 100 in hand, as 300 / 150 = 2.
  const double gain =
      (CellsToDouble + city.Cell() + city.GetPrestigeResult().Cells) / (CellsToDouble + city.Cell());
  if (city.DataStorage().PrestigeCount() == 0) return gain >= 2;
  // Later ones are worth the way back only for a leap, or when the city has all but stopped.
  const double wait = SecondsToNextBuilding(city);
  return (gain >= 4 && wait > SlowSeconds) || (gain >= 2 && wait > StalledSeconds);
}

// A closed city is worth the trip once the tickets suffice. Between open ones, the move waits
// until all is lit here and something there is not, so two finished cities cause no going back and
// forth.
bool ShouldTravel(const CityData& city) {
  const CityData& other = Cities::OtherCity();
  if (!IsOpen(other)) return Pellum::Settings::Ticket() >= other.RequiredTickets();
  return AllLit(city) && !AllLit(other);
}

}  // namespace replay::advice
