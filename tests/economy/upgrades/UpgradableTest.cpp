/*
 * Checks how upgrades are priced, capped, restored from records and given away for videos. Small
 * curves are written as YAML and loaded through Make, while the city's own bulb capacity upgrader
 * serves for saved levels and video offers. Upgrade and BulkUpgrade return the price charged, so
 * one call shows both whether a step was sold and what it cost. Video offers depend on lit
 * buildings and on the platform clock, which the tests move by hand.
 */
#include "economy/upgrades/Upgradable.h"

#include <vector>

#include "economy/EconomyTest.h"
#include "economy/buildings/BuildingVideoOffer.h"
#include "economy/upgrades/UpgradableManager.h"

namespace {

class Upgraders : public SmallCityTest {
protected:
  // Registers the text under a new name on each call (Curve1, Curve2 and so on), so that one test
  // can load several curves side by side. Wakeup must come before the first upgrade.
  Upgradable& Make(const std::string& yaml) {
    const std::string name = "Curve" + std::to_string(++made);
    engine::Assets::AddText(name, yaml);
    auto& upgradable = engine::Assets::Load<Upgradable>(name);
    upgradable.Wakeup();
    return upgradable;
  }

  Upgradable& capacity = city.upgradableManager->BulbCapacityUpgrader();
  int made = 0;
};

TEST_F(Upgraders, CurvesPriceTheirSteps) {
  // The first price already includes one step: 15 - 5 = 10, and 3 * 2 = 6. The linear curve would
  // reach 0 at its third step and is held at minCost. The exponential one changes formula after
  // level 3, from 3 * 2^3 = 24 to 7 * 10 = 70. The bulb curve doubles up to 400 and from level 4
  // adds 50 a step.
  const std::pair<const char*, std::vector<double>> curves[] = {
      {"{class: LinearUpgradable, baseCost: 15, costFactor: -5, minCost: 1}", {10, 5, 1, 1, 1}},
      {"{class: ExponentialUpgradable, baseCost0: 3, costFactor0: 2, midLevel: 3, baseCost1: 7, costFactor1: "
       "10}",
       {6, 12, 24, 70, 700}},
      {"{class: BulbCostUpgradable, baseCost: 100, costFactor0: 2, costFactor1: 50, midLevel: 4}",
       {100, 200, 400, 450, 500}},
  };
  for (const auto& [yaml, prices] : curves) {
    Upgradable& upgradable = Make(yaml);
    for (const double price : prices) EXPECT_EQ(upgradable.Upgrade(), price) << yaml;
  }
}

TEST_F(Upgraders, NothingIsSoldBeyondTheMaximumExceptBulbs) {
  Upgradable& linear = Make("{class: LinearUpgradable, baseCost: 10, maxLevel: 4}");
  Parameter discount(0.2);
  linear.SetCostReduceParameter(discount);
  const Counter changes(linear.OnChanged);
  // Three steps lead from level 1 to the maximum of 4, each at 10 less a fifth: 3 * 8 = 24. The
  // request for 120 is cut short there.
  EXPECT_EQ(linear.BulkUpgrade(120), 24);
  EXPECT_EQ(linear.BulkUpgrade(2), 0);
  EXPECT_EQ(linear.Upgrade(), 0);
  EXPECT_EQ(linear.CurrentLevel(), 4);
  EXPECT_EQ(linear.NextLevel(), -1);
  EXPECT_FALSE(linear.CanUpgrade(1e9));
  discount.SetValue(0);
  // The bulk purchase and the changed discount account for the two notices; the refused upgrades
  // add none.
  EXPECT_EQ(changes.count, 2);

  Upgradable& bulb =
      Make("{class: BulbCostUpgradable, baseCost: 1, costFactor0: 2, midLevel: 9, maxLevel: 2}");
  bulb.Upgrade();
  EXPECT_TRUE(bulb.CanUpgrade(2));
  // The bulb is already at its maximum of 2 here. It still charges the price of that level, 1 * 2
  // = 2, but the level stays put.
  EXPECT_EQ(bulb.Upgrade(), 2);
  EXPECT_EQ(bulb.CurrentLevel(), 2);
}

TEST_F(Upgraders, ASavedLevelIsClampedAndAForeignRecordIgnored) {
  Upgradable::PersistentData record;
  for (const auto& [saved, loaded] : {std::pair{-3, 0}, {150, capacity.maxLevel}}) {
    record.currentLevel = saved;
    capacity.BindPersistentData(record);
    EXPECT_EQ(capacity.CurrentLevel(), loaded);
  }
  capacity.BindPersistentData(BlockData::Data());
  // The level is still the maximum left by the loop's last record, since a record of another type
  // changes nothing but the log.
  EXPECT_TRUE(capacity.MaxUpgraded());
  EXPECT_EQ(Logged("Not valid data"), 1);
}

TEST_F(Upgraders, VideoOffersAreRationedByProgressTimeAndDay) {
  Light(House("A1"));
  Light(House("A2"));
  Light(House("Cinema"));
  EXPECT_FALSE(capacity.VideoOfferAvailable());
  Light(House("A3"));
  capacity.CheckOffer();
  EXPECT_FALSE(capacity.OfferingVideo());

  capacity.OfferVideo();
  Run(15);
  // Half the countdown is gone after 15 seconds, so an offer lasts 30. The second OfferVideo
  // during that time is ignored and logs nothing.
  EXPECT_NEAR(capacity.OfferingVideoCountDown(), 0.5, 0.01);
  capacity.OfferVideo();
  EXPECT_EQ(Logged("Capacity: A video is on Offer"), 1);
  Run(16);
  EXPECT_FALSE(capacity.OfferingVideo());
  platform.Time().Advance(118);
  // About 15 + 16 + 118 = 149 seconds have passed since the offer began, which is still too soon;
  // the 2 seconds added in the loop's first round are enough.
  EXPECT_FALSE(capacity.VideoOfferAvailable());

  for (int reward = 0; reward < 2; ++reward) {
    platform.Time().Advance(reward == 0 ? 2 : 151);
    capacity.OfferVideo();
    ASSERT_TRUE(capacity.OfferingVideo());
    capacity.OnVideoRewarded();
    EXPECT_FALSE(capacity.OfferingVideo());
  }
  EXPECT_EQ(capacity.CurrentLevel(), 3);
  EXPECT_EQ(city.Gold(), 10);
  platform.Time().Advance(3600);
  // An hour is far longer than the pause between offers, so it is the two rewards already given
  // that block a third until a day has gone by.
  EXPECT_FALSE(capacity.VideoOfferAvailable());
  platform.Time().Advance(86400);
  EXPECT_TRUE(capacity.VideoOfferAvailable());
}

TEST_F(Upgraders, ABuildingsVideoGrantsLevelsByMode) {
  BuildingData& house = House("A1");
  Light(house);
  house.SetAutoCollect(true);
  // Must be read before Mode is changed below, because Mode is static and applies to every later
  // FindOffer.
  EXPECT_EQ(BuildingVideoOffer::FindOffer(house), 10);

  // Half a minute earns 60 gold; five levels cost 186, and ten 6138.
  BuildingVideoOffer::Mode = BuildingVideoOffer::OfferMode::Adjust;
  for (const auto& [cells, levels] : {std::pair{0, 1}, {150, 5}, {6000, 10}}) {
    city.SetCell(cells);
    EXPECT_EQ(BuildingVideoOffer::FindOffer(house), levels);
  }
  graph.TrueNoAds->SetValue(1);
  EXPECT_EQ(BuildingVideoOffer::FindOffer(house), 0);
}

}  // namespace
