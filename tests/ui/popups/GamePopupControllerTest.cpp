/*
 * Runs both forms of DismissAll on a freshly booted game with no popup open, once per date, and
 * expects no uncaught error.
 */
#include "ui/popups/GamePopupController.h"

#include "core/time/TimeUtils.h"
#include "support/GameTest.h"

namespace {

class GamePopups : public GameTest, public testing::WithParamInterface<DateTime> {};

TEST_P(GamePopups, DismissingAllWithNothingOpenIsNoError) {
  // The clock is set before Boot so that the start-up itself already happens on the date under
  // test.
  platform.Time().SetUtcSeconds(TimeUtils::DateTimeToSeconds(GetParam()));
  Boot();
  The<GamePopupController>().DismissAll(false);
  The<GamePopupController>().DismissAll(true);
  Run(1);
  EXPECT_TRUE(TakeUncaught().empty());
}

// Outside the season, and in it while Christmas waits for the third house.
INSTANTIATE_TEST_SUITE_P(Days, GamePopups,
                         testing::Values(DateTime::Of(2026, 6, 1), DateTime::Of(2026, 12, 20)),
                         [](const auto& day) { return day.index == 0 ? "June" : "Christmas"; });

}  // namespace
