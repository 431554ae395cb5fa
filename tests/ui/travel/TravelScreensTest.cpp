/*
 * Attempts the same journey twice, first on a file system that fails and then on the working one.
 * The first attempt must leave the scene, the tickets and the lock on the second city as they
 * were; the second must change all three.
 */
#include "ui/travel/TravelScreens.h"

#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "support/FaultyFileSystem.h"
#include "support/GameTest.h"
#include "ui/popups/GamePopupController.h"

namespace {

using Pellum::Settings;

class TravelScreensTest : public GameTest {
protected:
  void SetUp() override { Boot(); }

  void Go() {
    Tap("ChangeCityPopup/Panel/Go");
    Run(4);
  }
};

TEST_F(TravelScreensTest, AJourneyThatCannotBeSavedCostsNothing) {
  CityData& second = Cities::OtherCity();
  Settings::AddTicket(second.RequiredTickets());
  const SecuredDouble tickets = Settings::Ticket();
  auto broken = std::make_unique<support::FaultyFileSystem>();
  broken->CutPowerAfter(0);
  // Keeps the working file system aside so that it can be put back for the second attempt.
  auto healthy = std::exchange(platform.files, std::move(broken));
  GamePopupController::Instance()->Show<ChangeCityPopup>();
  Run(0.6);
  Go();
  EXPECT_EQ(world.SceneName(), "City1");
  EXPECT_EQ(Settings::Ticket(), tickets);
  EXPECT_FALSE(second.DataStorage().Unlocked());
  EXPECT_EQ(Logged("Could not open the other city"), 1);

  // The same journey, once the disk takes writes again.
  platform.files = std::move(healthy);
  // The popup is not shown again: it has to be still open after the failed attempt for this tap to
  // work.
  Go();
  EXPECT_EQ(world.SceneName(), "City2");
  EXPECT_EQ(Settings::Ticket(), tickets - second.RequiredTickets());
  EXPECT_TRUE(second.DataStorage().Unlocked());
}

}  // namespace
