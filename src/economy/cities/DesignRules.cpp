/*
 * Walks the design data of both cities and throws at the first rule that is broken, so one run
 * reports one problem. Each city gets its own CityRules, but the two share one set of IDs. The
 * general rules go from the city down to its blocks, buildings, upgraders, boosters and power-ups.
 * After them come the rules on how each city starts and whether the first yields enough tickets
 * for the second; these rely on what the general rules have established.
 */
#include "economy/cities/DesignRules.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/config/Keys.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/CityData.h"
#include "economy/cities/GameConfig.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/assets/Node.h"
#include "engine/format/Format.h"

namespace {

/// The units for writing amounts end here.
constexpr double LargestAmount = 1e69;
/// As many as every building has models for, besides its first.
constexpr int EvolvingMilestones = 2;
// Subtracted from the bulbs that the starter gold has to pay for in the first city.
constexpr int FreeBulbsInTutorial = 3;
constexpr int FreeBulbsAfterPrestige = 4;
// The tutorial points at these purchases once the player holds this much.
constexpr double TutorialUpgradeGold = 6;
// Compared with the unlock cost of the second cheapest building in the first block.
constexpr double TutorialUnlockGold = 15;
constexpr double TutorialBoosterGold = 1500;

/// The rules for one city.
class CityRules {
public:
  // Both references are kept, so the city and the set must outlive this object.
  CityRules(const CityData& city, std::set<std::string>& ids) : city(city), ids(ids) {}

  // The order matters. The managers and a first block are confirmed before anything dereferences
  // them, and CheckBlock refuses a block without buildings before Opening looks for the cheapest
  // one.
  void Check() {
    CheckId(city, city.id);
    CheckText(city, "nameKey", city.nameKey);
    Require(city.upgradableManager && city.powerUpManager && city.boosterManager, city, "upgradableManager",
            "must be given, like powerUpManager and boosterManager");
    Require(!city.blocks.empty() && city.Blocks().front()->isFirstBlock, city, "blocks",
            "must begin with the first block");
    // Later rules take the front and back of `city.blocks` as the first and last by price, which
    // holds once this has passed.
    Require(city.blocks == city.Blocks(), city, "blocks", "must be in order of price");
    for (const BlockData* block : city.blocks) CheckBlock(*block);
    CheckUpgraders(*city.upgradableManager);
    CheckBoosters(*city.boosterManager);
    CheckPowerUps(*city.powerUpManager);
    // A first building that needs 8 bulbs' worth passes at a power of 2 per bulb, since 4 bulbs
    // cover it. One that needs 9 takes 5 bulbs and fails.
    Require(BulbsToBuy(FreeBulbsAfterPrestige) <= 0, Opening(0), "requiredBulbs",
            "is more than the free bulbs after a prestige");
  }

  void CheckTutorialStart() const {
    CheckStarterGold(FreeBulbsInTutorial);
    Require(Opening(0).GetCost(1) <= TutorialUpgradeGold, Opening(0), "baseCost",
            "is too dear for the tutorial");
    Require(Opening(1).UnlockCost() <= TutorialUnlockGold, Opening(1), "baseCost",
            "is too dear for the tutorial");
    const BoosterGroup& group = city.boosterManager->BoosterGroup();
    Require(!group.boosters.empty() && group.SortedBoosters().front()->price.value <= TutorialBoosterGold,
            group, "boosters", "are too dear for the tutorial");
  }

  /// Without a tutorial, nothing stops the player from spending the only gold on something else.
  void CheckUnguidedStart() const {
    // No free bulbs are counted here, so the starter gold has to pay for all that the first
    // building needs.
    CheckStarterGold(0);
    for (const Upgradable* upgrader : city.upgradableManager->Upgradables()) {
      // The bulb itself is what the gold is meant for, so it is the one upgrader that may be
      // affordable.
      if (upgrader == &city.upgradableManager->BulbCostUpgrader()) continue;
      // Strict, because gold equal to the price would already buy it.
      Require(city.starterGold < upgrader->GetCost(1), city, "starterGold", "affords " + upgrader->name);
    }
    for (const BlockData* block : city.blocks) {
      if (block->isFirstBlock || block->isSpecialBlock) continue;
      Require(city.starterGold < block->requiredGold, city, "starterGold", "affords " + block->name);
    }
  }

  // Adds each building's bonus once and leaves out the special block. Both ways of opening the
  // next city must be within reach: if the buildings give 50 in all, requirements of 60 and 40
  // fail because of the 60.
  void CheckTicketsReach(const CityData& next) const {
    double tickets = 0;
    for (const BlockData* block : city.blocks) {
      if (block->isSpecialBlock) continue;
      for (const BuildingData* building : block->buildings) tickets += building->ticketBonus;
    }
    Require(std::max(next.requiredTickets, next.requiredTicketsFaster) <= tickets, next, "requiredTickets",
            "is more than the buildings of " + city.name + " give");
  }

private:
  // The arguments are evaluated even when the rule holds, so `asset` must be a real object. That
  // is why a missing upgrader is reported against its manager. For a block B in city A the text
  // reads "A/B.buildings is empty"; for the city itself it begins with "A.".
  void Require(bool holds, const engine::Asset& asset, std::string_view field,
               std::string_view problem) const {
    if (holds) return;
    const std::string where = dynamic_cast<const CityData*>(&asset) ? "" : city.name + "/";
    throw engine::AssetError(engine::Format("{0}{1}.{2} {3}", where, asset.name, field, problem));
  }

  void CheckId(const engine::Asset& asset, const std::string& id) {
    // An empty ID stops before the insert. Otherwise the insert fails if any asset of either city
    // has already taken the ID.
    Require(!id.empty() && ids.insert(id).second, asset, "id", "must be given, and unique");
  }

  // An empty key is allowed and means that there is no text to look up.
  void CheckText(const engine::Asset& asset, std::string_view field, const std::string& key) const {
    Require(key.empty() || Keys::Contains(key), asset, field, "names no text");
  }

  void CheckBlock(const BlockData& block) {
    CheckId(block, block.id);
    CheckText(block, "prefixKey", block.prefixKey);
    CheckText(block, "nameKey", block.nameKey);
    Require(!block.buildings.empty(), block, "buildings", "is empty");
    Require(!block.isSpecialBlock || &block == city.blocks.back(), block, "isSpecialBlock",
            "is only for the last block");
    for (const BuildingData* building : block.buildings) CheckBuilding(*building);
  }

  void CheckBuilding(const BuildingData& building) {
    CheckId(building, building.id);
    CheckText(building, "labelKey", building.labelKey);
    Require(building.costFactor0 > 1, building, "costFactor0", "must be above 1");
    Require(building.collectDuration > 0, building, "collectDuration", "must be above 0");
    Require(building.GetCost(building.maxLevel) < LargestAmount, building, "maxLevel",
            "costs more than can be written");
    // Starting from 1 forces the first boost to level 2 or higher. Levels 10, 25, 25 fail at the
    // third, since 25 is not above 25.
    for (int reached = 1; const MicroBoost& boost : building.microBoosts) {
      Require(reached < boost.level && boost.level <= building.maxLevel, building, "microBoosts",
              "must ascend, above level 1 and within maxLevel");
      reached = boost.level;
    }
    // Counts exactly; too many evolving boosts fail just as too few do.
    Require(std::ranges::count(building.microBoosts, true, &MicroBoost::evolved) == EvolvingMilestones,
            building, "microBoosts", "must evolve once for each further model");
  }

  void CheckUpgraders(const UpgradableManager& manager) {
    for (const Upgradable* upgrader : manager.Upgradables()) {
      // Has to come before the ID check, which dereferences the pointer.
      Require(upgrader, manager, "upgraders", "must all be given");
      CheckId(*upgrader, upgrader->id);
      CheckText(*upgrader, "labelKey", upgrader->labelKey);
      Require(upgrader->GetCost(upgrader->maxLevel) < LargestAmount, *upgrader, "maxLevel",
              "costs more than can be written");
    }
    const Upgradable& interval = manager.BulbFrequencyUpgrader();
    const double shortest = interval.GetValue(interval.maxLevel);
    // Both ends are tested: from 5 at level 1, a final value of 0.5 passes, while 0 or 5 fails.
    Require(0 < shortest && shortest < interval.GetValue(1), interval, "valueFactor",
            "must shorten the interval, but keep it above 0");
    Require(manager.BulbCapacityUpgrader().GetValue(1) >= 1, manager.BulbCapacityUpgrader(), "baseValue",
            "leaves no room for a bulb");
    Require(manager.BulbAutobuyUpgrader().maxLevel == 2, manager.BulbAutobuyUpgrader(), "maxLevel",
            "must be 2");
  }

  void CheckBoosters(const BoosterManager& manager) {
    for (const BoosterGroup* group : manager.Groups()) {
      // A missing group has no name of its own to report, so the city is named.
      Require(group, city, "boosterManager", "must have all three groups");
      for (const AbstractBooster* booster : group->boosters) {
        CheckId(*booster, booster->id);
        // Other kinds of booster have no target to check and are held to the ID rule alone.
        if (const auto* aimed = dynamic_cast<const Booster*>(booster)) CheckTarget(*aimed, *group);
      }
    }
  }

  void CheckTarget(const Booster& booster, const BoosterGroup& group) const {
    Require(booster.Target(), booster, "target", "must be a block or a building");
    Require(booster.info.multiplier >= 1, booster, "info", "must multiply by at least 1");
    // The two rules below concern automatic collection; other types are done here.
    if (booster.info.type != Booster::BoostInfo::Type::AutoCollect) return;
    Require(booster.TargetBuilding(), booster, "target", "must be a building, to collect automatically");
    Require(!group.ignorePrestige, group, "ignorePrestige", "cannot keep automatic collection");
  }

  void CheckPowerUps(const PowerUpManager& manager) {
    for (const PowerUp* powerUp : manager.PowerUps()) {
      Require(powerUp, city, "powerUpManager", "must have all five power-ups");
      CheckId(*powerUp, powerUp->id);
    }
    Require(!manager.VideoGold().extendedDurations.empty(), manager.VideoGold(), "extendedDurations",
            "is empty");
    const PowerUp& reducer = manager.CostReducer();
    Require(reducer.defaultFactor == 0, reducer, "defaultFactor", "must be 0, or prices stay reduced");
    // After a restart it resumes with its own factor, whatever the fairy gave.
    const FairyBonus* gift = GameConfig::Instance().FindFairyBonus(FairyBonusType::CostReducer);
    // The comparison is exact. Having no such fairy row is fine, as there is then no second factor
    // to disagree with.
    Require(!gift || gift->value == reducer.factor, reducer, "factor", "must equal the fairy's");
  }

  // Prices are rounded up bulb by bulb, not on the sum: 1.2, 1.5 and 2.1 come to 2 + 2 + 3 = 7,
  // not 5. When the free bulbs suffice, the loop does not run and the price stays 0.
  void CheckStarterGold(int freeBulbs) const {
    double price = 0;
    for (int bulb = 1; bulb <= BulbsToBuy(freeBulbs); ++bulb) {
      price += std::ceil(city.upgradableManager->BulbCostUpgrader().GetCost(bulb));
    }
    Require(price <= city.starterGold, city, "starterGold", "does not light the first building");
  }

  /// How many bulbs the first building needs besides the free ones.
  double BulbsToBuy(int freeBulbs) const {
    // A part of a bulb still costs a whole one. A need of 7 at a power of 2 makes 4 bulbs, so 3
    // free ones leave 1 to buy. The result is negative when there are more free bulbs than needed.
    return std::ceil(Opening(0).requiredBulbs / city.upgradableManager->BulbPowerUpgrader().GetValue(1)) -
           freeBulbs;
  }

  /// A building of the first block, by price.
  const BuildingData& Opening(std::size_t position) const {
    const BlockData& block = *city.blocks.front();
    Require(position < block.buildings.size(), block, "buildings", "are too few for the tutorial");
    // Sorts a copy of the pointers, which leaves the design order alone. The returned reference is
    // to the building itself, so it outlives the copy. Equal prices keep their design order.
    auto byPrice = block.buildings;
    std::ranges::stable_sort(byPrice, {},
                             [](const BuildingData* building) { return building->UnlockCost().Value(); });
    return *byPrice[position];
  }

  const CityData& city;
  std::set<std::string>& ids;
};

}  // namespace

void CheckDesignRules(const std::vector<CityData*>& cities) {
  // Guards the indexing below, which expects the first city at 0 and the second at 1.
  if (cities.size() != 2) throw engine::AssetError("cities must list two");
  std::set<std::string> ids;
  CityRules first(*cities[0], ids);
  CityRules second(*cities[1], ids);
  // Both general checks come before the start and ticket rules, which use managers and blocks
  // without testing them again.
  first.Check();
  second.Check();
  first.CheckTutorialStart();
  second.CheckUnguidedStart();
  first.CheckTicketsReach(*cities[1]);
}
