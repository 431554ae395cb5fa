#include "analytics/hub/Analytics.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"

namespace {

class GameInfoPopupTest : public GameTest {
protected:
  void SetUp() override { Boot(); }
};

// The time played is kept as a float: it must still show as whole seconds, and in hours past a day.
TEST_F(GameInfoPopupTest, TimePlayedIsShownInWholeSeconds) {
  Analytics::SetTimePlayedSeconds(26 * 3600 + 125.4f);
  Tap("Header/Settings");
  Run(0.6);
  Tap("Panel/Info");
  Run(0.6);
  EXPECT_EQ(Named("Played/Value").Get<engine::Text>()->GetText(), "26:02:05");
}

}  // namespace
