/*
 * Checks when the present appears and how often in a day, with the shared set-up lighting two
 * buildings and the tests lighting the third that starts the wait.
 */
#include "ui/pickups/Present.h"

#include "support/GameTest.h"

namespace {

class PresentTest : public GameTest {
protected:
  void SetUp() override {
    Boot();
    Light("A1");
    Light("A2");
  }
};

TEST_F(PresentTest, ComesAfterTheThirdBuildingWhateverIsUnlockedLater) {
  Run(Present::Interval + 1);
  EXPECT_FALSE(The<Present>().Showing());

  Light("A3");
  Run(Present::Interval - 1);
  // A fourth building one second before the end must not restart the wait: the present is up two
  // seconds later.
  Light("A4");
  EXPECT_FALSE(The<Present>().Showing());
  Run(2);
  EXPECT_TRUE(The<Present>().Showing());
  Run(Present::Duration);
  EXPECT_FALSE(The<Present>().Showing());
}

TEST_F(PresentTest, ComesThreeTimesADayAlsoToAReturningPlayer) {
  Light("A3");
  Present::SetVideoToday(2);
  Reload();
  Run(Present::Interval + 1);
  EXPECT_EQ(Present::VideoToday(), 3);

  Run(Present::Duration + Present::Interval + 1);
  EXPECT_FALSE(The<Present>().Showing());
  EXPECT_EQ(Logged("seconds to reset present"), 1);
  platform.Time().Advance(86400);
  EXPECT_EQ(Present::VideoToday(), 0);
}

}  // namespace
