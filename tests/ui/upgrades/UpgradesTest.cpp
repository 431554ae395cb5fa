/*
 * Tests upgrades of the city and its houses with so much gold that no price stands in the way. It
 * covers the extra level offered for a video, the text at the last level and the controller that
 * points at a building lagging behind. That controller attaches its button to one building at a
 * time, which is read back through Broker.
 */
#include "city/buildings/Building.h"
#include "core/localisation/Localizer.h"
#include "economy/upgrades/UpgradableManager.h"
#include "support/GameTest.h"
#include "ui/buildings/BuildingPopup.h"
#include "ui/popups/GamePopupController.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/upgrades/UrgentUpgradeButton.h"
#include "ui/upgrades/UrgentUpgradeController.h"

namespace {

class UpgradesTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Cities::Current().SetGold(1e30);
  }
};

TEST_F(UpgradesTest, ALevelBoughtCanBringAnotherForAVideo) {
  for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}) Light(name);
  GamePopupController::Instance()->Show<UpgradePopup>(false);
  Step();
  Named("TopPopups").SetActive(false);  // So much progress brings a pack's offer.
  Run(1);
  Tap("Capacity/Buy");
  Run(1);
  Tap("Capacity/Free");
  Run(8);
  // The level bought and the one for the video together bring the capacity to 3, after which the
  // free offer is gone.
  EXPECT_EQ(Cities::Current().upgradableManager->BulbCapacityUpgrader().CurrentLevel(), 3);
  EXPECT_FALSE(Named("Capacity/Free").IsActive());
}

TEST_F(UpgradesTest, AHouseAtItsLastLevelSaysSoInTheLanguageOfTheGame) {
  Light("A1");
  BuildingData& house = BuildingNamed("A1").Data();
  house.BulkUpgrade(house.maxLevel);
  Localizer::Instance().SetLanguage(SystemLanguage::ChineseSimplified);
  GamePopupController::Instance()->ShowBuildingPopup(BuildingNamed("A1"));
  Step();
  EXPECT_EQ(The<BuildingPopup>().Cost(), "满级");
  Localizer::Instance().SetLanguage(SystemLanguage::English);
  EXPECT_EQ(The<BuildingPopup>().Cost(), "MAX");
}

TEST_F(UpgradesTest, SuggestsTheBuildingThatLagsAndThenAnother) {
  for (const char* name : {"A1", "A2", "A3", "A4"}) Light(name);
  BuildingNamed("A1").Data().BulkUpgrade(51);
  BuildingNamed("A4").Data().BulkUpgrade(50);
  The<UrgentUpgradeController>().Find();
  // The levels are 51, 50, 1 and 1, so the mean is 25.75. With A4 at 51 it becomes 26, and a lag
  // of 25 is enough.
  EXPECT_EQ(world.Find<UrgentUpgradeButton>(), nullptr) << "24.75 levels behind the mean";

  BuildingNamed("A4").Data().BulkUpgrade(51);
  Run(5.1);
  ASSERT_EQ(BuildingNamed("A2").Broker(), &The<UrgentUpgradeButton>());
  // A3 lags just as much, but a new search must not suggest it while A2 still holds the button.
  The<UrgentUpgradeController>().Find();
  EXPECT_EQ(BuildingNamed("A3").Broker(), nullptr);

  The<UrgentUpgradeButton>().OnClicked();
  EXPECT_EQ(BuildingNamed("A2").Broker(), nullptr);
  Run(5.1);
  EXPECT_EQ(BuildingNamed("A3").Broker(), &The<UrgentUpgradeButton>());
}

}  // namespace
