#include "analytics/hub/Analytics.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"

namespace {

class GameInfoPopupTest : public GameTest {
protected:
  void SetUp() override { Boot(); }

  std::string TimePlayed() {
    Tap("Header/Settings");
    Run(0.6);
    Tap("Panel/Info");
    Run(0.6);
    return Named("Played/Value").Get<engine::Text>()->GetText();
  }
};

// The time played is kept as a float and grows only at a pause: what the player reads must still be whole
// seconds, in hours past a day, and count the sitting that is under way.
TEST_F(GameInfoPopupTest, TimePlayedCountsThisSittingInWholeSeconds) {
  Analytics::SetTimePlayedSeconds(26 * 3600 + 0.4f);
  Run(125);
  const std::string shown = TimePlayed();
  EXPECT_EQ(shown.substr(0, 6), "26:02:") << shown;
  EXPECT_EQ(shown.size(), 8u) << shown;
}

}  // namespace
