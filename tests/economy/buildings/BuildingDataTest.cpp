/*
 * Follows buildings through their life in the small city: chained by price, unlocked, filled with
 * bulbs, lit, upgraded and reset by a prestige. Light from the fixture runs the whole sequence at
 * once where a test cares only for what comes after. Other tests take single steps to watch costs,
 * bulbs on their way or the order of events. To check what is remembered, a test restarts the city
 * from its file.
 */
#include "economy/buildings/BuildingData.h"

#include <vector>

#include "core/profile/Settings.h"
#include "economy/EconomyTest.h"

namespace {

using Buildings = SmallCityTest;
using Pellum::Settings;

TEST_F(Buildings, AreChainedByPriceWithTiesInDesignOrder) {
  std::string chain;
  for (const BuildingData* each = &House("A1"); each; each = each->Next()) chain += each->name + " ";
  EXPECT_EQ(chain, "A1 A2 A3 A4 B2 B3 B1 Cinema Haunt ");
  EXPECT_EQ(House("B2").Previous(), &House("A4"));
  EXPECT_EQ(House("B1").Name(), "Building Park-3");
  EXPECT_EQ(House("Cinema").ShortName(), "Cinema");
  EXPECT_EQ(House("A1").BlockData().Name(), "Block A");
  EXPECT_EQ(House("B1").BlockData().Name(), "Park");
}

TEST_F(Buildings, LightingOneOpensTheNextTwoOfItsBlock) {
  Light(House("A1"));
  EXPECT_TRUE(House("A3").Unlockable());
  // A1 opens A2 and A3, so A4 is one too far. Lighting A3 reaches A4, but the count stops at the
  // end of the block and B2 stays shut.
  EXPECT_TRUE(House("A4").NotUnlockable());
  Light(House("A3"));
  EXPECT_TRUE(House("A4").Unlockable());
  EXPECT_TRUE(House("B2").NotUnlockable());
}

TEST_F(Buildings, TheCostReducerCheapensOnlyThoseThatAreLit) {
  BuildingData& house = House("A4");
  graph.CostReducer->SetValue(0.25);
  // The first call returns the full price despite the reducer, and a repeated one returns 0. Once
  // the house is lit a quarter comes off: 5000 * 0.75 = 3750. A prestige puts the light out, and
  // with it the discount.
  EXPECT_EQ(house.Unlock(), 1000);
  EXPECT_EQ(house.Unlock(), 0);
  EXPECT_EQ(house.Price(), 5000);
  EXPECT_EQ(house.GetBulkCost(4), 155000);
  Light(house);
  EXPECT_EQ(house.Price(), 3750);
  city.Prestige();
  EXPECT_EQ(house.UnlockCost(), 1000);
}

TEST_F(Buildings, BulbsOnTheirWayCountUntilTheyArriveOrAreLost) {
  BuildingData& house = House("A1");
  Parameter first(3);
  house.BulbWillEntered(first);
  {
    // With 3 + 1 bulbs promised the house is full. Leaving this scope destroys the parameter,
    // which withdraws its bulb and opens one place again.
    Parameter lost(1);
    house.BulbWillEntered(lost);
    EXPECT_TRUE(city.GetCanEnterBuildings().empty());
  }
  house.BulbEntered(first);
  EXPECT_EQ(house.FutureBulbsParameter().Value(), 3);
  EXPECT_EQ(city.NeededBulbs(), 1);
  EXPECT_EQ(city.GetCanEnterBuildings(), std::vector{&house});

  house.BulbWillEntered(first);
  // Shutting down forgets the three bulbs still on their way and keeps the three that arrived.
  city.ShutDown();
  EXPECT_EQ(house.FutureBulbsParameter().Value(), 3);
}

TEST_F(Buildings, MilestonesApplyInOrderOfLevel) {
  BuildingData& house = House("A1");
  std::vector<int> reached;
  house.OnUnlockedMicroBoost.Subscribe(
      &house, [&](BuildingData&, const MicroBoost& boost) { reached.push_back(boost.level); });
  house.BulkUpgrade(9);
  // Progress is measured between milestones, from level 1 to 10 here: (9 - 1) / (10 - 1).
  EXPECT_FLOAT_EQ(house.NextBoostProgress(), 8.0f / 9);
  EXPECT_EQ(house.LastEvolvedIndex(), 0);

  // The argument is the level to reach, not the number of levels to add. Going from 9 to 12 passes
  // two milestones, which must be announced in ascending order.
  house.BulkUpgrade(12);
  EXPECT_EQ(reached, (std::vector{10, 12}));
  // 2 per level, 12 levels, doubled by a milestone.
  EXPECT_EQ(house.EffectiveValueParameter().Value(), 2 * 12 * 2);
  EXPECT_EQ(house.EffectiveDurationParameter().Value(), 2.5);
  EXPECT_EQ(house.LastEvolvedIndex(), 1);
  // The milestone at 12 falls within these levels but does not evolve the house.
  EXPECT_FALSE(house.EvolvedBetweenLevels(11, 15));

  house.BulkUpgrade(16);
  EXPECT_EQ(house.LastEvolvedIndex(), 2);
  // -1 says that no milestone is left.
  EXPECT_EQ(house.NextBoostProgress(), -1);
}

TEST_F(Buildings, OnlyAutomaticCollectionEarnsMoreThanOneCycle) {
  EXPECT_EQ(city.IncomeForPeriod(7200), 0);
  Light(House("A1"));
  EXPECT_EQ(city.IncomeForPeriod(7200), 10);
  House("A1").SetAutoCollect(true);
  // 7204 seconds hold 1440 full cycles of 5 seconds at 10 each; the last 4 seconds earn nothing.
  // For the same reason 3 seconds bring 0.
  EXPECT_EQ(city.IncomeForPeriod(7204), 14400);
  EXPECT_EQ(city.IncomeForPeriod(3), 0);
}

TEST_F(Buildings, TicketsAndCandiesAreAskedOnlyOnce) {
  BuildingData& haunt = House("Haunt");
  Settings::AddCandies(29);
  EXPECT_FALSE(haunt.Unlockable());
  Settings::AddCandies(1);
  EXPECT_TRUE(haunt.Unlockable());
  EXPECT_EQ(haunt.Unlock(), 30);
  EXPECT_EQ(House("Cinema").Unlock(), 20);
  // Empties the purse, so that being unlockable after the restart can only come from having paid
  // before. The buildings themselves are locked again, but unlocking costs 0.
  Settings::SpendCandies(30);

  city.Prestige();
  CityData& restarted = Restarted(city);
  for (const char* name : {"Haunt", "Cinema"}) {
    EXPECT_TRUE(House(name, restarted).Unlockable() && !House(name, restarted).Unlocked());
    EXPECT_EQ(House(name, restarted).Unlock(), 0);
  }
}

TEST_F(Buildings, ASaveFromBeforeTicketsGetsThemOnce) {
  // Taking the diamond but no ticket leaves the house as a save without tickets would have it. The
  // first restart makes up for them and saves; the second must add none.
  House("A1").ReceiveDiamond();
  city.Save();
  Restarted(city).Save();
  const double tickets = Settings::Ticket();
  EXPECT_TRUE(tickets >= 8 && tickets <= 10) << tickets;
  Restarted(city);
  EXPECT_EQ(Settings::Ticket(), tickets);
}

TEST_F(Buildings, ABlockBringsItsFirstBuildingAndIsLitWithItsLast) {
  BlockData& block = House("B1").BlockData();
  const Counter blockLit(block.OnLit);
  const Counter cityLit(city.OnLit);
  EXPECT_EQ(block.RequiredGold(), 900);
  city.LightUpLastBlock();
  city.LightUpLastBuilding();
  EXPECT_TRUE(block.Unlocked() && House("B2").Unlocked());
  EXPECT_EQ(House("B2").CurrentLevel(), 1);
  EXPECT_EQ(block.Unlock(), 0);

  // The view subscribes last, and must find the block and the city up to date.
  bool upToDate = false;
  House("B1").OnLit.Subscribe(&block, [&] { upToDate = block.Lit() && !city.HasUnlitBuilding(); });
  city.LightUpLastBlock();
  EXPECT_TRUE(upToDate);
  EXPECT_EQ(blockLit.count, 1);
  EXPECT_TRUE(Settings::GetUnlockedBlock(block));
  // The city has no unlit building left by now, yet it raises its own event only with the next
  // call.
  EXPECT_EQ(cityLit.count, 0);
  city.LightUpLastBlock();
  EXPECT_EQ(cityLit.count, 1);
}

TEST_F(Buildings, TheTopHouseIsTheFirstAmongEquals) {
  Light(House("A1"));
  const Counter changes(graph.TopHouseEvaluator->Changed);
  Light(House("A2"));
  House("A1").Upgrade();
  // Changed stands for another house taking the lead. A1 stays on top through the tie at 2 and its
  // own rise to 4, so nothing is raised; A2 at level 3 earns 6 and overtakes it.
  EXPECT_EQ(changes.count, 0);
  House("A2").BulkUpgrade(3);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(graph.TopHouseEvaluator->Current()->UserData().Get<BuildingData>(), &House("A2"));
  EXPECT_EQ(graph.TopHouseEvaluator->Value(), 6);
}

}  // namespace
