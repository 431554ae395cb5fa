/*
 * Exercises the prize wheel: how spins come back, how a slot is drawn, and what the jackpot and
 * time travel slots pay. The spin counter is asked for after the no-ads parameter is set, since
 * that parameter decides which rules apply. Hours are skipped by advancing the platform clock
 * instead of waiting.
 */
#include "economy/wheel/SpinItemManager.h"

#include <map>

#include "core/profile/Settings.h"
#include "economy/EconomyTest.h"
#include "platform/Clock.h"

namespace {

using Pellum::Settings;
using enum SpinItemData::SpinItemType;

class SpinWheel : public SmallCityTest {
protected:
  // The short run after the jump gives the game frames in which to notice the new time.
  void Pass(double seconds) {
    platform.Time().Advance(seconds);
    Run(0.6);
  }

  SpinItemManager& wheel = SpinItemManager::Instance();
};

TEST_F(SpinWheel, AllFiveSpinsReturnFourHoursAfterTheLast) {
  ISpinCounter& counter = *wheel.SpinCounter();
  for (int spin = 0; spin < 4; ++spin) counter.Spin();
  Pass(20000);
  // The wait does not begin while a spin is left: 20000 seconds exceed four hours, yet nothing
  // returns.
  EXPECT_EQ(wheel.SpinCount(), 1);

  counter.Spin();
  const Counter changes(wheel.OnChanged);
  Pass(14390);
  EXPECT_TRUE(counter.ShowCountdown());
  // 14390 + 10 seconds make the full 14400, and all five spins arrive in one change.
  Pass(10);
  EXPECT_EQ(wheel.SpinCount(), 5);
  EXPECT_EQ(changes.count, 1);
}

TEST_F(SpinWheel, WithoutAdsOneFreeSpinReturnsEachHour) {
  graph.TrueNoAds->SetValue(1);
  ISpinCounter& counter = *wheel.SpinCounter();
  EXPECT_EQ(counter.FreeSpinOffer(), SpinOffer::Free);
  Pass(1000);
  counter.Spin();
  Pass(1000);
  counter.Spin();
  counter.Spin();
  // The hour runs from the first spin and is not restarted by the next two: 3600 - 1000 = 2600.
  EXPECT_NEAR(counter.TimeToNextSpin(), 2600, 1);

  Pass(7 * 86400);
  Run(2);
  // A week away returns one spin, not one for each hour, and the next hour is counted from that
  // return.
  EXPECT_EQ(wheel.SpinCount(), 1);
  Pass(3600);
  EXPECT_EQ(wheel.SpinCount(), 2);
}

TEST_F(SpinWheel, DrawsByWeight) {
  for (SpinItemData* slot : wheel.datas) slot->probability = 0;
  wheel[1].probability = 1;
  wheel[4].probability = 3;
  std::map<SpinItemData*, int> wins;
  for (int spin = 0; spin < 4000; ++spin) ++wins[&wheel.WeightedRandom()];
  // A weight of 1 in 4 gives 1000 of 4000 draws; 120 is over four standard deviations (about 27
  // each).
  EXPECT_NEAR(wins[&wheel[1]], 1000, 120);
  EXPECT_EQ(wins[&wheel[1]] + wins[&wheel[4]], 4000);
}

TEST_F(SpinWheel, TheJackpotGrowsUntilItIsWon) {
  SpinItemJackpotData jackpot;
  jackpot.value = 50;
  jackpot.increment = 10;
  jackpot.OnSpined(wheel[1]);
  jackpot.OnSpined(wheel[2]);
  EXPECT_EQ(jackpot.DisplayValue(), "+70");
  // A clone doubles the starting value of 50, not the 70 grown so far.
  EXPECT_EQ(jackpot.Clone(2)->Value(), 100);

  // Bonus has to pay before OnSpined, which puts a won jackpot back to 50.
  jackpot.Bonus();
  jackpot.OnSpined(jackpot);
  EXPECT_EQ(Settings::Diamond(), 70);
  jackpot.type = Ticket;
  jackpot.Bonus();
  EXPECT_EQ(Settings::Ticket(), 50);
}

TEST_F(SpinWheel, TimeTravelPaysTheIncomeButAtLeastTenGold) {
  SpinItemData slot;
  slot.type = TimeTravel;
  slot.value = 600;
  EXPECT_EQ(slot.DisplayValue(), "+10 min income");
  city.SetGold(0);
  slot.Bonus();
  EXPECT_EQ(city.Gold(), 10);

  Light(House("A1"));
  House("A1").SetAutoCollect(true);
  EXPECT_EQ(slot.BonusValue(), "+$1.2k");
  // The house earns 2 gold a second, so 600 seconds add 1200 to the 10 already there.
  slot.Bonus();
  EXPECT_EQ(city.Gold(), 1210);
}

}  // namespace
