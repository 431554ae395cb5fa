/*
 * Checks how a city keeps its gold, cells, products, offline pay and prestiges. The tests act
 * through the city's own calls, then read its parameter graph, the log, or a copy loaded again by
 * Restarted from what was last saved. The fixture supplies two cities, and the one called city
 * begins with 10 gold. Which city is current is global state: Cities::Switch records the choice,
 * and Cities::ReloadCurrent puts it into effect.
 */
#include "economy/cities/CityData.h"

#include <cmath>

#include "core/profile/Settings.h"
#include "core/storage/SettingsDataStorage.h"
#include "economy/EconomyTest.h"
#include "economy/cities/CitySelectors.h"
#include "economy/cities/GameConfig.h"
#include "economy/offers/QuickableUpgrades.h"
#include "economy/upgrades/UpgradableManager.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/store/Inventory.h"

namespace {

using Bonus = Inventory::BonusType;

class ACity : public SmallCityTest {
protected:
  // A null owner makes a product for both cities, otherwise userData names the one city that takes
  // it.
  static Inventory::Product Pack(CityData* owner, std::vector<Inventory::Bonus> bonuses) {
    Inventory::Product product;
    product.userData = owner;
    product.bonuses = std::move(bonuses);
    return product;
  }

  /// Sets the total earning that is worth this many cells.
  void EarnCells(double cells) { city.DataStorage().SetTotalEarning(std::pow(cells / 120, 1 / 0.36) * 1e14); }

  // Saving first makes each call measure its own absence, so absences in a row do not add up. A
  // negative number plays a clock that was set back.
  std::optional<OfflineOffer> ReturnAfter(double seconds) {
    city.SaveLastTimeActive();
    platform.Time().ShiftWall(seconds);
    return city.CheckOfflineBonus(true);
  }
};

TEST_F(ACity, IsCurrentFromTheNextReloadAndKnowsItsOwnNumber) {
  EXPECT_TRUE(Restarted(city).DataStorage().Unlocked());
  EXPECT_FALSE(second.DataStorage().Unlocked());
  Cities::Switch();
  EXPECT_EQ(&Cities::Current(), &city);
  Cities::ReloadCurrent();
  EXPECT_EQ(&Cities::Current(), &second);
  EXPECT_TRUE(city.IsCity1());
  EXPECT_FALSE(second.IsCity1());

  // An id that belongs to no city falls back to the first city, and the stored setting is
  // corrected along with it.
  SettingsDataStorage::Instance().SetCurrentCity("sunk");
  Cities::ReloadCurrent();
  EXPECT_EQ(&Cities::Current(), &city);
  EXPECT_EQ(SettingsDataStorage::Instance().CurrentCity(), "one");
}

TEST_F(ACity, IsFoundBySelectorsAndNamedWithAndWithoutColour) {
  EXPECT_EQ(CitySelector("City2").Value(), &second);
  EXPECT_EQ((BuildingSelector{"City 2", "Block 2", "Building 3"}.Building()), &House("B1", second));
  EXPECT_EQ((BuildingSelector{"City 2", "Block 2", "Building 4"}.Building()), nullptr);
  // Names are matched with case, and a miss gives null instead of an exception.
  EXPECT_EQ((BuildingSelector{"city 2", "Block 2", "Building 3"}.Building()), nullptr);
  EXPECT_EQ(city.Name(), "<color=#00FF0080>Lantern</color> <color=#FF0000FF>Bay</color>");
  EXPECT_EQ(city.PureName(), "Lantern Bay");
}

TEST_F(ACity, RoundsGoldHalfToEvenAndIgnoresWhatIsNotAboveZero) {
  const Counter changes(city.OnChanged);
  // 2.5 adds 2 and 3.5 adds 4, while zero, negative numbers and NaN neither change the gold nor
  // raise OnChanged. Spending 0.6 takes 1. That makes three changes, and a total earning of 6,
  // because spending is not taken off it.
  for (const double gold : {2.5, 3.5, 0.0, -5.0, std::nan("")}) city.AddGold(gold);
  city.SpendGold(-5);
  city.SpendGold(0.6);
  EXPECT_EQ(city.Gold(), 10 + 2 + 4 - 1);
  EXPECT_EQ(city.DataStorage().TotalEarning(), 6);
  EXPECT_EQ(changes.count, 3);
}

TEST_F(ACity, AddsItsBoostsButMultipliesItsCells) {
  graph.TrueNoAds->SetValue(1);
  graph.VideoGoldMultiplier->SetValue(2);
  city.SetCell(50);
  // The boosts add up to 1 + 1 for no ads + 1 for the video = 3, and 50 cells multiply that by 1 +
  // 0.02 * 50 = 2. Without the video it is 2 * 2 = 4.
  EXPECT_EQ(graph.GoldMultiplier->Value(), 6);
  EXPECT_EQ(graph.GoldMultiplierNoVideo->Value(), 4);

  graph.VideoSpeedMultiplier->SetValue(2);
  EXPECT_EQ(graph.BulbSpeedFinal->Value(), 2 * graph.BulbSpeed->Value());
  // The frequency behaves as an interval, so doubling the speed halves it.
  EXPECT_EQ(graph.BulbFrequencyFinal->Value(), graph.BulbFrequency->Value() / 2);
  // The two counts are equal, so a null binding for any other parameter would fail the first of
  // them.
  EXPECT_EQ(Logged("Binding for"), 2);
  EXPECT_EQ(Logged("Binding for PowerMultiplierFinal is null"), 2);
}

TEST_F(ACity, TakesTheProductsThatNameItOrNoCity) {
  const auto forAll = Pack(nullptr, {{Bonus::IncomeMultiplier, 2}, {Bonus::ExtendRVDuration, 1}});
  const auto forSecond =
      Pack(&second, {{Bonus::IncomeMultiplier, 3}, {Bonus::OfflineDuration, 9000}, {Bonus::TimeTravel, 60}});
  for (const auto* product : {&forSecond, &forAll}) {
    Cities::BindProduct(*product);
    Cities::HandleBuyStarterPack(*product);
  }
  // As a product held over from the last launch is, after the launch has bound all that were taken.
  Cities::BindProduct(forSecond);
  // Binding the same product again must neither log a duplicate nor count twice. The second city's
  // multiplier stays at 1 + 1 + 2 = 4, where a repeated bonus of 3 would make it 6.
  EXPECT_EQ(Logged("already contains"), 0);
  EXPECT_EQ(graph.GoldMultiplier->Value(), 2);
  EXPECT_EQ(graph.OfflineMaxDuration->Value(), 7200);
  // The extra 60 comes from the ExtendRVDuration of 1 in the pack for both cities. The TimeTravel
  // bonus of 60 belongs to the second city's pack and must not show here.
  EXPECT_EQ(graph.TimeTravelDurationFinal->Value(), GameConfig::Instance().FairyTimeTravel()->value + 60);
  EXPECT_EQ(city.Gold(), 10);
  EXPECT_EQ(second.Parameters().GoldMultiplier->Value(), 4);
  EXPECT_EQ(second.Parameters().StarterPackHasX2Income->Value(), 3);
  EXPECT_EQ(second.Parameters().OfflineMaxDuration->Value(), 9000);
  EXPECT_EQ(second.Gold(), 10 + 8000);

  EXPECT_TRUE(city.IsStarterPack("starter_pack_huge") && second.IsStarterPack("starter_pack_city2"));
  EXPECT_FALSE(second.IsStarterPack("starter_pack_huge") ||
               city.IsLittleStarterPack("starter_pack_little_city2"));
}

TEST_F(ACity, OffersATenthOfItsIncomeForTimeAwayWithinLimits) {
  EXPECT_FALSE(city.CheckOfflineBonus(true));
  EXPECT_FALSE(ReturnAfter(500));
  Light(House("A1"));
  // Without auto-collect a building is collected just once however long the player is away, so the
  // offer would not grow with time.
  House("A1").SetAutoCollect(true);
  graph.VideoGoldMultiplier->SetValue(2);
  EXPECT_FALSE(ReturnAfter(120));
  EXPECT_FALSE(city.TimeCheatDetected());
  // A clock that went backwards gives no offer and marks the cheat, but the mark does not stop the
  // later offer for 36000 seconds.
  EXPECT_FALSE(ReturnAfter(-500));
  EXPECT_TRUE(city.TimeCheatDetected());

  const OfflineOffer offer = ReturnAfter(36000).value();
  EXPECT_EQ(offer.time, 7200);
  EXPECT_EQ(offer.realTime, 36000);
  // The time is cut from 36000 to 7200 seconds, and 7200 * 0.2 gold a second is 1440.
  EXPECT_EQ(offer.bonus, 1440);
  // The check only makes the offer and pays nothing by itself.
  EXPECT_EQ(city.Gold(), 10);
}

TEST_F(ACity, OffersNothingForTimeAwayWhileThePlayerIsBusy) {
  EXPECT_FALSE(second.ShouldCheckOffline(false));
  EXPECT_EQ(Logged("[CityData] CurrentState is None. No offline"), 1);
  // Each obstacle is removed before the next is tried, so that one cause at a time explains the
  // refusal.
  Pellum::Settings::SetLockUI(true);
  EXPECT_FALSE(city.ShouldCheckOffline(false));
  Pellum::Settings::SetLockUI(false);
  Mediation::SetIsAdShowing(true);
  EXPECT_FALSE(city.ShouldCheckOffline(false));
  Mediation::SetIsAdShowing(false);
  platform.Time().Advance(9);
  // Nothing but the argument differs between these two checks, so after nine seconds it alone
  // decides the answer.
  EXPECT_FALSE(city.ShouldCheckOffline(true));
  EXPECT_TRUE(city.ShouldCheckOffline(false));
}

TEST_F(ACity, NeverPaysTheSameCellsTwice) {
  second.AddGold(1.5e14);
  // The second city counts by other figures: the formula in EarnCells would make 1.5e14 worth
  // about 139 cells.
  EXPECT_EQ(second.GetPrestigeResult().Cells, 120);
  // Each round pays only what is new: 100, then 50, then 30. Paying the full worth each time would
  // end at 430 cells.
  for (const double worth : {100, 150, 180}) {
    EarnCells(worth);
    city.PrestigePlus();
    EXPECT_EQ(city.Cell(), worth);
  }
  EXPECT_EQ(city.CurrentState(), CityData::State::Operating);
  EarnCells(200);
  city.Prestige();
  EXPECT_EQ(city.Cell(), 200);
  // A full prestige forgets what was already paid for, so the next 50 cells count in full,
  // although the city already holds 200.
  EarnCells(50);
  EXPECT_EQ(city.GetPrestigeResult().Cells, 50);
  EXPECT_EQ(Cities::PrestigeCount(), 4);
}

TEST_F(ACity, StartsOverAfterAPrestigeEvenForNoCells) {
  city.LightUpLastBlock();
  city.LightUpLastBlock();
  Light(House("A1"));
  city.upgradableManager->BulbPowerUpgrader().BulkUpgrade(5);
  // Nothing may be left unlit here, or the later check that the prestige brought unlit buildings
  // back would prove nothing.
  ASSERT_FALSE(city.HasUnlitBuilding());
  const Counter changes(city.OnChanged);

  city.Prestige();
  EXPECT_EQ(changes.count, 0);
  EXPECT_EQ(city.CurrentState(), CityData::State::Prestiging);
  EXPECT_EQ(city.Gold(), 100);
  EXPECT_EQ(city.UnlockedBlockCount(), 2);
  EXPECT_EQ(city.GetUnlitBuildings(), std::vector{&House("A1")});
  EXPECT_TRUE(city.HasUnlitBuilding());
  // The diamond stays marked as received although the building has gone dark, so lighting it again
  // is not a first time.
  EXPECT_TRUE(House("A1").ReceivedDiamond());
  EXPECT_EQ(graph.BuildingIncome->Value(), 0);
  EXPECT_EQ(graph.BulbPowerFinal->Value(), 1);
}

TEST_F(ACity, NeverWritesThePriceOfAnUpgradeWithoutTheUpgrade) {
  const auto pack = Pack(&city, {{Bonus::TimeTravel, 60}});
  // Both calls save on their own account, and the test never calls Save itself. What the restarted
  // city reads is therefore exactly what they wrote.
  const std::function<void()> writers[] = {[&] { city.PrestigePlus(); }, [&] { city.HandleBuyPack(pack); }};
  for (const auto& write : writers) {
    // Upgrade hands back its price and leaves the payment to the caller, so for a moment gold and
    // level can disagree.
    city.SpendGold(House("A1").Upgrade());
    write();
    const CityData& restarted = Restarted(city);
    EXPECT_EQ(restarted.Gold(), city.Gold());
    EXPECT_EQ(House("A1", restarted).CurrentLevel(), House("A1").CurrentLevel());
  }
}

TEST_F(ACity, MeasuresProgressByTheUnbrokenRunOfBuildings) {
  EXPECT_EQ(city.HighestBuildingEver(), 0);
  for (const char* name : {"A1", "A2", "A4"}) Light(House(name));
  // A4 is lit, but the gap at A3 ends the run after two buildings.
  EXPECT_EQ(city.HighestBuildingEver(), 2);
  EXPECT_EQ(city.Statistics().back().second, "1-3");
  EXPECT_EQ(city.MaxRequiredBulbOfUnlitBuildings(), 0);
}

TEST_F(ACity, OffersTheDearestUpgradeInRange) {
  Light(House("A1"));
  Light(House("A2"));
  // Their first milestones cost 3066 and 10220.
  const CityData::LevelUp found = city.Find(0, 10220);
  EXPECT_EQ(found.building, &House("A2"));
  EXPECT_EQ(found.level, 10);
  // Both ends of the range count: A1 is found from exactly 3066 and lost from 3067, while 10219
  // just leaves out A2.
  EXPECT_EQ(city.FindQuickUpgrade(3066, 10219)->Target(), &House("A1"));
  EXPECT_EQ(city.FindQuickUpgrade(3067, 10219), nullptr);
  EXPECT_EQ(city.FindQuickUnlock(0, 1e9)->Target(), &House("A4"));
  EXPECT_EQ(city.FindQuickUnlock(0, 999)->Target(), &House("A3"));
}

}  // namespace
