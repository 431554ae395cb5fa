/*
 * Plays boosters in the small city: what they multiply, how their effects combine, what survives a
 * prestige, and which ones the shop or a video offers. Most tests light buildings first, because a
 * booster for a building is offered only once that building is lit. Buy then purchases and
 * activates, and the result is read from the city's parameter graph or from the income for a
 * period. Boosters are loaded by city and name, so a test and the game's own code see the same
 * objects.
 */
#include "economy/boosters/Booster.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "economy/EconomyTest.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/VideoQuickUpgradeController.h"

namespace {

using testing::ElementsAre;

class Boosters : public SmallCityTest {
protected:
  // The city's name is part of the path, so passing a restarted city gives that city's own copy of
  // the booster.
  static AbstractBooster& Named(const std::string& name, const CityData& in = Cities::Current()) {
    return engine::Assets::Load<AbstractBooster>(in.name + "/" + name);
  }

  // Purchase makes the booster owned and Activate applies it; activating without owning has no
  // effect on income.
  static AbstractBooster& Buy(const std::string& name) {
    AbstractBooster& booster = Named(name);
    booster.Purchase();
    booster.Activate();
    return booster;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const AbstractBooster* booster : group.GetDisplayItems()) names.push_back(booster->name);
    return names;
  }

  // The base class boots the cities in its own member initialisers, which run before these, so the
  // group and the building can be looked up here.
  BoosterGroup& group = *BoosterGroupSelector("BoosterGroup").Value();
  BuildingData& first = House("A1");
};

TEST_F(Boosters, MultiplyTheirTargetOnceWhileTheyAreOwnedAndActive) {
  Light(first);
  Light(House("A2"));
  Named("Triple1").Activate();
  EXPECT_EQ(graph.BuildingIncome->Value(), 4);

  // Buy has already activated it, so this second activation must not triple again. Of the two
  // houses earning 2 each, one now earns 6: 6 + 2 = 8. TripleA then covers both, 8 * 3 = 24.
  Buy("Triple1").Activate();
  EXPECT_EQ(graph.BuildingIncome->Value(), 8);
  Buy("TripleA");
  EXPECT_EQ(graph.BuildingIncome->Value(), 24);

  Buy("Fast1");
  EXPECT_EQ(first.EffectiveDurationParameter().Value(), 1.25);
  // Income is counted per second, so a cycle four times as short, 5 down to 1.25, leaves it
  // unchanged.
  EXPECT_EQ(graph.BuildingIncome->Value(), 24);
  Named("Fast1").Deactivate();
  EXPECT_EQ(first.EffectiveDurationParameter().Value(), 5);

  EXPECT_EQ(Named("Double1").Parameter().Name(), "[Blocks] x2 GoldMultiplier");
  EXPECT_EQ(Named("Triple1").Description(), "Profit x3");
}

TEST_F(Boosters, ACollectorIsAnnouncedAndEarnsWhileAway) {
  Light(first);
  engine::Object listener;
  int announced = 0;
  EventDispatcher::Instance().AddListener(Pellum::EventType::OnBuyBoosterAutoColelct, &listener,
                                          [&] { ++announced; });
  Buy("Triple2");
  // Without a collector a single cycle is earned, 2 per second for 5 seconds. With Auto1 all 100
  // seconds count, which gives 200.
  EXPECT_EQ(city.IncomeForPeriod(100), 10);
  Buy("Auto1");
  EXPECT_EQ(city.IncomeForPeriod(100), 200);
  EXPECT_EQ(announced, 1);
}

TEST_F(Boosters, CellBoostsMultiplyWhileRoyalOnesAddUp) {
  Buy("one-royal-gold-1");
  Buy("one-royal-gold-2");
  // The two royal boosts are added into one factor of 5, and the cell boost multiplies it to 10.
  // The other city's multiplier stays at 1.
  EXPECT_EQ(graph.GoldMultiplier->Value(), 5);
  EXPECT_EQ(Buy("CellGold").Parameter().Name(), "[Premium] Permanent Boost x2 GoldMultiplier");
  EXPECT_EQ(graph.GoldMultiplier->Value(), 10);
  Buy("CellOffline");
  EXPECT_EQ(graph.OfflineBonusMultiplier->Value(), 1.5);
  EXPECT_EQ(second.Parameters().GoldMultiplier->Value(), 1);
}

TEST_F(Boosters, APrestigeTakesBackOnlyTheGoldOnes) {
  Light(first);
  Buy("Auto1");
  Buy("CellGold");
  // Auto1 is in the file before the prestige, so its absence after the restart shows that the loss
  // was stored as well.
  city.Save();
  city.Prestige();
  EXPECT_FALSE(first.AutoCollect());

  const CityData& restarted = Restarted(city);
  EXPECT_FALSE(Named("Auto1", restarted).Own());
  EXPECT_EQ(restarted.Parameters().GoldMultiplier->Value(), 2);
}

TEST_F(Boosters, TheScreenShowsTheCheapestOfWhatIsLit) {
  EXPECT_THAT(Shown(), ElementsAre("TripleA"));
  Light(first);
  Light(House("A2"));
  // The cheapest come first. Once Auto1 is bought it leaves the list, the others move up and Fast1
  // takes the free place.
  EXPECT_THAT(Shown(), ElementsAre("Auto1", "Triple2", "Triple1"));
  Buy("Auto1");
  EXPECT_THAT(Shown(), ElementsAre("Triple2", "Triple1", "Fast1"));

  city.SetGold(499);
  EXPECT_FALSE(group.AnyAvailable());
  city.SetGold(500);
  EXPECT_TRUE(group.AnyAvailable());
  // A limit of zero still shows one booster.
  group.maxDisplayItem = 0;
  EXPECT_THAT(Shown(), ElementsAre("Triple2"));
}

TEST_F(Boosters, APriceReadsAndTakesItsOwnCurrency) {
  using enum GlobalPrice::Currency;
  using Pellum::Settings;
  city.SetGold(1);
  city.SetCell(2);
  Settings::SetDiamond(3);
  Settings::SetTicket(4);
  Settings::SetCandies(5);
  AbstractBooster& booster = Named("Auto1");
  // The balance is declared in the loop's head and lives through all rounds, matching the amounts
  // 1 to 5 set above in the same order. For Cell it is 2: a price of 3 is too high, 2 is just
  // affordable, and after paying not even 1 is left.
  for (double balance = 1; const auto currency : {Gold, Cell, Diamond, Ticket, Candies}) {
    EXPECT_FALSE((GlobalPrice{currency, balance + 1}.Affordable()));
    booster.price = {currency, balance++};
    EXPECT_TRUE(booster.price.Affordable());
    // Boosters cannot be bought for tickets or candies, even when the balance would cover the
    // price.
    EXPECT_EQ(booster.CanBuy(), currency != Ticket && currency != Candies);
    booster.price.Pay();
    EXPECT_FALSE((GlobalPrice{currency, 1}.Affordable()));
  }
  EXPECT_EQ((GlobalPrice{Gold, 2500}.ToString()), "2.5k Gold");
}

TEST_F(Boosters, AVideoGivesTheDearestCollectorOrTripleOfALitBuilding) {
  EXPECT_EQ(group.Find(0, 1000), nullptr);
  Light(first);
  EXPECT_EQ(group.Find(0, 1000), &Named("Triple1"));
  // Triple1 lies between these two ranges, above 499 and below 501, so the first falls back to the
  // collector and the second finds nothing.
  EXPECT_EQ(group.Find(100, 499), &Named("Auto1"));
  EXPECT_EQ(group.Find(501, 1000), nullptr);
  Light(House("A2"));
  EXPECT_EQ(group.Find(0, 1000), &Named("Triple2"));
  Buy("Triple2");
  EXPECT_EQ(group.Find(0, 1000), &Named("Triple1"));
}

TEST_F(Boosters, AQuickOfferIsALevelUpUnlessABoosterIsWorthMore) {
  const auto& controller = *Spawn("VideoQuickUpgradeController: ~").Get<VideoQuickUpgradeController>();
  EXPECT_EQ(controller.FindQuickable(0, 1e6), nullptr);
  Light(first);
  EXPECT_EQ(controller.FindQuickable(0, 100)->Title(), "Auto Collect");

  // Refers to the price within the loaded booster, so the controller sees each change. At the same
  // price as the level-up the level-up wins; one more coin makes the booster the better offer.
  SecuredDouble& price = Named("Triple1").price.value;
  price = city.Find(0, 1e6).cost;
  EXPECT_EQ(controller.FindQuickable(0, 1e6)->Title(), "Level up to level 10");
  price += 1;
  EXPECT_EQ(controller.FindQuickable(0, 1e6)->AnalyticsType(), "GoldMultiplier");
}

TEST_F(Boosters, WithoutAVideoTheSearchForAQuickOfferGoesOn) {
  Light(first);
  Buy("Auto1");
  Spawn("VideoQuickUpgradeController: {frequencyMin: 2, frequencyMax: 2}");
  // Searches fall due after 2 and 4 seconds. Finding no video the first time must not stop the
  // second search.
  Run(4.5);
  EXPECT_EQ(Logged("Finding booster 300, 660"), 2);
  EXPECT_EQ(Logged("Showing"), 0);
}

}  // namespace
