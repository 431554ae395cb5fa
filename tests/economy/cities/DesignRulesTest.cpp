/*
 * Runs CheckDesignRules over the game's real cities, first as they are and then with one field
 * spoiled at a time. The assets that Get returns are the loaded ones that the cities use, not
 * copies, so a spoiled field is seen by the check at once. For the same reason it has to be put
 * back before the next case. The check reports a broken rule by throwing an AssetError whose
 * message begins with the asset and the field.
 */
#include "economy/cities/DesignRules.h"

#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "economy/EconomyTest.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterGroup.h"
#include "economy/power_ups/PowerUp.h"
#include "economy/upgrades/UpgradableCurves.h"
#include "economy/upgrades/UpgradableManager.h"

namespace {

class DesignRules : public EconomyTest {
protected:
  template <class Asset = BuildingData>
  static Asset& Get(const char* name) {
    // The reference is mutable and shared, so a change made through it lasts until it is undone.
    return engine::Assets::Load<Asset>(name);
  }

  /// Spoils one field of the game's own data, expects the complaint, and puts the field back.
  template <class Field>
  void ExpectRefused(Field& field, std::type_identity_t<Field> value, const char* complaint) {
    // After the swap, value holds the good setting, ready for the swap back. The type_identity_t
    // in the signature lets the field alone fix the type, so a plain 5 or {} converts to it.
    std::swap(field, value);
    EXPECT_THAT([] { CheckDesignRules(Cities::AllCities()); },
                testing::ThrowsMessage<engine::AssetError>(testing::StartsWith(complaint)));
    // An ASSERT above would return early and leave the spoiled field to the cases that follow.
    std::swap(field, value);
  }
};

TEST_F(DesignRules, TheGamesCitiesLoadWithEveryTextAndBinding) {
  Boot();
  for (const CityData* city : Cities::AllCities()) {
    for (const BlockData* block : city->Blocks()) EXPECT_NE(block->Name(), "") << block->name;
    for (const BuildingData* building : city->Buildings()) EXPECT_NE(building->Name(), "") << building->name;
    for (const Upgradable* upgrader : city->upgradableManager->Upgradables()) {
      EXPECT_NE(upgrader->Label(), "") << upgrader->name;
    }
  }
  // Bindings that fail are logged and do not throw, so the log has to be searched for them.
  EXPECT_EQ(Logged("bind to") + Logged("binding to") + Logged("Duplicate value"), 0);
}

TEST_F(DesignRules, NameTheAssetAndTheFieldThatBreakThem) {
  CityData& first = Cities::Instance().City1();
  CityData& second = Cities::Instance().City2();
  // The duplicate id is borrowed from the other city, so ids must differ across both cities and
  // not just within one.
  ExpectRefused(Get("City2/B3").id, Get("City1/A1").id, "City2/B3.id");
  ExpectRefused(Get("City1/Special2").labelKey, "Game/Mal", "City1/Special2.labelKey");
  ExpectRefused(Get("City1/C2").costFactor0, 1, "City1/C2.costFactor0");
  ExpectRefused(Get("City1/D10").maxLevel, 5000, "City1/D10.maxLevel");
  ExpectRefused(Get("City1/A5").microBoosts[2].level, 11, "City1/A5.microBoosts must ascend");
  ExpectRefused(Get("City1/A5").microBoosts[0].evolved, true, "City1/A5.microBoosts must evolve");
  ExpectRefused(Get<BlockData>("City2/Farm").buildings, {}, "City2/Farm.buildings");
  ExpectRefused(Get("City1/A1").requiredBulbs, 5, "City1/A1.requiredBulbs");
  ExpectRefused(Get("City1/A2").baseCost, 16, "City1/A2.baseCost");
  ExpectRefused(Get<ParameterUpgradable>("City1/BulbFrequency").valueFactor, -1,
                "City1/BulbFrequency.valueFactor");
  ExpectRefused(Get<Upgradable>("City2/Autobuy").maxLevel, 3, "City2/Autobuy.maxLevel");
  // The target is changed to a whole block, which this booster may not have.
  ExpectRefused(Get<Booster>("City1/c1-a2-auto").target, &Get<BlockData>("City1/A"),
                "City1/c1-a2-auto.target");
  ExpectRefused(Get<BoosterGroup>("City2/Blocks").ignorePrestige, true, "City2/Blocks.ignorePrestige");
  // A cost reducer at rest stands at 0, unlike the multiplying power-ups, which rest at 1.
  ExpectRefused(Get<PowerUp>("City1/CostReducer").defaultFactor, 1, "City1/CostReducer.defaultFactor");
  ExpectRefused(Get<PowerUp>("City2/CostReducer").factor, 0.9, "City2/CostReducer.factor");
  ExpectRefused(first.starterGold, 0, "City1.starterGold does not light");
  // Starter gold has a limit on either side: in the second city 3 is too little to light a
  // building and 100 is already too much.
  ExpectRefused(second.starterGold, 3, "City2.starterGold does not light");
  ExpectRefused(second.starterGold, 100, "City2.starterGold affords");
  ExpectRefused(second.requiredTickets, 5000, "City2.requiredTickets");
}

}  // namespace
