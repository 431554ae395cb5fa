/*
 * Checks that visits are spaced by the operating city's own TrueNoAds, and that bonuses are drawn
 * in proportion to their weights.
 */
#include "economy/cities/GameConfig.h"

#include <map>

#include "economy/EconomyTest.h"

namespace {

using TheConfig = SmallCityTest;

TEST_F(TheConfig, SpacesVisitsOutInTheCityWithoutAds) {
  graph.TrueNoAds->SetValue(1);
  EXPECT_GE(GameConfig::Instance().RandomKingFrequency(), 270);
  second.Operate();
  EXPECT_LE(GameConfig::Instance().RandomKingFrequency(), 120);
}

TEST_F(TheConfig, PicksTheFairysRewardByWeight) {
  using enum FairyBonusType;
  GameConfig& config = GameConfig::Instance();
  config.FairyBonuses = {{1, Diamond}, {0, TimeTravel}, {3, CostReducer}};
  std::map<FairyBonusType, int> picks;
  for (int draw = 0; draw < 4000; ++draw) ++picks[config.GetRandomBonus().type];
  // Diamond has 1 of 4 parts, so about 1000 of 4000 draws, and 100 is over three standard
  // deviations.
  EXPECT_NEAR(picks[Diamond], 1000, 100);
  EXPECT_EQ(picks[TimeTravel], 0);
}

}  // namespace
