/*
 * Checks that asking whether to show the rating prompt gives no, while requesting it with 10 logs
 * that number and sets a preference carrying it.
 */
#include "core/config/GlobalConfig.h"

#include "core/profile/Settings.h"
#include "support/EngineTest.h"

namespace {

class RatePrompt : public EngineTest {};

TEST_F(RatePrompt, NeverOpensByItselfButAPlayerWhoLikesTheGameIsNoted) {
  GlobalConfig& config = GlobalConfig::Instance();
  EXPECT_FALSE(config.ShouldShowRate(10));
  config.ShowRatePopup(10);
  EXPECT_EQ(Logged("[GlobalConfig] Show Rate 10"), 1);
  EXPECT_TRUE(Pellum::Settings::PrefsGetBool("_has_rated_10", false));
}

}  // namespace
