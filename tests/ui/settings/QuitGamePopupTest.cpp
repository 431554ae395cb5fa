/*
 * Presses back, picks the leave choice and checks both the quit request and the reason in the log.
 */
#include "support/GameTest.h"

namespace {

class QuitGamePopupTest : public GameTest {
protected:
  void SetUp() override { Boot(); }
};

TEST_F(QuitGamePopupTest, LeavingEndsTheGameAndTheLogSaysWhy) {
  Back();
  Run(0.6);
  Tap("QuitGamePopup/Panel/Choices/Leave");
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_EQ(Logged("The player chose to leave the game"), 1);
}

}  // namespace
