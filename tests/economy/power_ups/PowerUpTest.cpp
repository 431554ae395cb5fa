/*
 * Checks the life of timed power-ups: starting, extending, pausing for an advertisement, surviving
 * a restart and ending. While a power-up runs it drives a parameter of the city's graph, and when
 * it ends the parameter returns to its resting value. The end is noticed by a tick, so the tests
 * move the clock first and then run the engine for a moment.
 */
#include "economy/EconomyTest.h"
#include "economy/power_ups/PowerUpManager.h"
#include "monetisation/ads/Mediation.h"
#include "platform/Clock.h"

namespace {

class PowerUps : public SmallCityTest {
protected:
  /// Moves the clock on, and lets one tick notice.
  void Pass(double seconds) {
    platform.Time().Advance(seconds);
    Run(0.6);
  }

  // The manager must be declared before gold, which is initialised through it.
  PowerUpManager& manager = *city.powerUpManager;
  PowerUpGold& gold = manager.VideoGold();
};

TEST_F(PowerUps, DriveTheirParameterWithTheBoughtBonusesUntilTheyEnd) {
  PowerUp& power = *PowerUpSelector("VideoPower").Value();
  Parameter longer(60), stronger(1.5);
  graph.ExtendedRVBonusDuration->AddParameter(longer);
  power.Activate();
  EXPECT_EQ(power.Remaining(), power.duration + 60);
  // The bonus arrives after the power-up has started and still takes effect, so the factor is
  // followed live and not fixed at the start.
  graph.PowerRvBonus->AddParameter(stronger);
  EXPECT_EQ(graph.VideoPowerMultiplier->Value(), power.factor * 1.5);

  // The bought 60 seconds leave one second to go here.
  Pass(power.duration + 59);
  EXPECT_TRUE(power.Activated());
  const Counter changes(power.Changed);
  Pass(1);
  Run(2);
  EXPECT_EQ(changes.count, 2);
  // Once the power-up has ended, a change in its bonus must no longer reach the parameter.
  stronger.SetValue(4);
  EXPECT_EQ(graph.VideoPowerMultiplier->Value(), 1);
}

TEST_F(PowerUps, TheCandyRushDrivesTwoParametersAndGetsNoExtraTime) {
  PowerUpCandyRush& rush = manager.CandyRush();
  Parameter longer(60);
  graph.ExtendedRVBonusDuration->AddParameter(longer);
  EXPECT_EQ(rush.FinalDuration(), rush.duration);
  // The first number is the duration and the second replaces the gold factor for this run. The
  // power factor stays factor2.
  rush.Activate(10, 7);
  EXPECT_EQ(graph.CandyRushGoldMultiplier->Value(), 7);
  EXPECT_EQ(graph.CandyRushPowerMultiplier->Value(), rush.factor2);
  Pass(10);
  EXPECT_EQ(graph.CandyRushGoldMultiplier->Value(), 1);
  EXPECT_EQ(graph.CandyRushPowerMultiplier->Value(), 1);
}

TEST_F(PowerUps, AreExtendedButNeverStartedTwice) {
  // Extending an idle power-up starts it, so 30 + 45 gives 75 seconds, shown as 01:15. The
  // Activate that follows is logged and adds no time.
  gold.ExtendDuration(30);
  gold.ExtendDuration(45);
  gold.Activate();
  EXPECT_EQ(gold.RemainingString(), "01:15");
  EXPECT_EQ(Logged("PowerUp VideoGold is activated"), 1);
}

TEST_F(PowerUps, LoseNoTimeToAnAdvertisement) {
  gold.Activate(100);
  manager.CostReducer().Activate(10);
  Mediation::OnAdShown.Raise(Mediation::AdType::Rewarded);
  // The advertisement outlasts the 10 seconds of the cost reducer, which would be over if its time
  // were running.
  Pass(30);
  EXPECT_EQ(graph.CostReducer->Value(), 0);

  Mediation::OnAdDismissed.Raise(Mediation::AdType::Rewarded);
  EXPECT_NEAR(gold.Remaining(), 100, 1e-3);
  EXPECT_NEAR(manager.CostReducer().Remaining(), 10, 1e-3);
  EXPECT_EQ(graph.CostReducer->Value(), manager.CostReducer().factor);

  Pass(11);
  // A dismissal without a new showing must not give back time that was saved for the earlier one.
  Mediation::OnAdDismissed.Raise(Mediation::AdType::Rewarded);
  EXPECT_FALSE(manager.CostReducer().Activated());
}

TEST_F(PowerUps, RunDownWhileTheGameIsClosed) {
  gold.Activate(600);
  gold.SetMoneyBoostExtendIndex(2);
  city.Save();

  platform.Time().Advance(300);
  const CityData& sooner = Restarted(city);
  EXPECT_NEAR(sooner.powerUpManager->VideoGold().Remaining(), 300, 1e-3);
  EXPECT_EQ(sooner.Parameters().VideoGoldMultiplier->Value(), gold.factor);
  // The restarted city is another object, yet the index is read through the old one, so it does
  // not live in the power-up itself.
  EXPECT_EQ(gold.MoneyBoostExtendIndex(), 2);

  platform.Time().Advance(301);
  EXPECT_FALSE(Restarted(city).powerUpManager->VideoGold().Activated());
  EXPECT_EQ(gold.MoneyBoostExtendIndex(), 0);
}

TEST_F(PowerUps, EndWithAPrestigeOrASecondAfterATimeCheat) {
  gold.Activate();
  gold.SetMoneyBoostExtendIndex(2);
  city.Prestige();
  EXPECT_EQ(gold.MoneyBoostExtendIndex(), 0);
  EXPECT_FALSE(Restarted(city).powerUpManager->VideoGold().Activated());

  gold.Activate();
  // The penalty starts nothing that was idle, and what is running gets about a second more, so it
  // survives 0.7 seconds but not 1.7.
  manager.PenaltyForTimeCheat();
  EXPECT_FALSE(manager.VideoSpeed().Activated());
  Run(0.7);
  EXPECT_TRUE(gold.Activated());
  Run(1);
  EXPECT_FALSE(gold.Activated());
}

}  // namespace
