/*
 * Pins the conversions between seconds, calendar dates and text. The first test drives a fake
 * platform clock, so its day counts depend on nothing but the zone offset and time set there. The
 * others pass fixed values straight to the formatters and the parser.
 */
#include "core/time/TimeUtils.h"

#include <cmath>

#include "core/localisation/T.h"
#include "engine/format/Format.h"
#include "support/EngineTest.h"

using TimeUtilsTest = EngineTest;

TEST_F(TimeUtilsTest, DaysTurnAtLocalMidnight) {
  platform.Time().SetZoneOffset(2 * 3600);
  // Local time is 10 * 86400 - 1 once the two-hour offset is added, so nine whole days have
  // passed; one more second makes ten. Day 0 is 1 January 1970, hence day 10 is the 11th.
  platform.Time().SetUtcSeconds(10 * 86400 - 2 * 3600 - 1);
  EXPECT_EQ(TimeUtils::CurrentDays(), 9);
  EXPECT_EQ(TimeUtils::CurrentSeconds() - TimeUtils::CurrentSecondsUtc(), 2 * 3600);
  platform.Time().Advance(1);
  EXPECT_EQ(TimeUtils::CurrentDays(), 10);
  EXPECT_EQ(DateTime::Now(), DateTime::Of(1970, 1, 11));
}

TEST_F(TimeUtilsTest, CountdownsReadAsOnAClock) {
  EXPECT_EQ(TimeUtils::FormatTimeSpan(59.9), "00:59");
  // 90061 is 25 * 3600 + 60 + 1: hours run on past 24 instead of turning into days, unlike the
  // {0:c} form below.
  EXPECT_EQ(TimeUtils::FormatTimeSpan(90061), "25:01:01");
  EXPECT_EQ(TimeUtils::FormatTimeSpan(std::nan("")), "00:00");
  EXPECT_EQ(TimeUtils::FormatTimeSpanExcludeSecond(300), "05min");
  EXPECT_EQ(TimeUtils::FormatTimeSpanExcludeSecond(90061), "01h:01min");
  EXPECT_EQ(engine::Format("{0:c} {1}", TimeSpan::FromSeconds(-90061.5), TimeSpan::FromSeconds(61)),
            "-1.01:01:01.5000000 00:01:01");
}

TEST_F(TimeUtilsTest, TheShopSpellsOutHoursAndMinutes) {
  EXPECT_EQ(TimeUtils::FormatTimeSpanInShop(600), "10" + T::_("Time/Minute"));
  EXPECT_EQ(TimeUtils::FormatTimeSpanInShop(3600), "1" + T::_("Time/Hour"));
  EXPECT_EQ(TimeUtils::FormatTimeSpanInShop(9000), "2" + T::_("Time/Hours") + "30" + T::_("Time/Minute"));
}

TEST(DateTime, KnowsTheCalendarAndStaysWithinIt) {
  EXPECT_EQ(DateTime::TryParse("2024-02-28T23:30:00")->AddHours(1).ToString(), "2024-02-29 00:30:00");
  for (const char* text : {"2023-02-29", "2024-13-01", "2024-1-1", "soon"})
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  // Seconds beyond the calendar are held at its first or last year.
  EXPECT_EQ(TimeUtils::SecondsToDateTime(1e300).Year(), 9999);
  EXPECT_EQ(TimeUtils::SecondsToDateTime(-1e300).Year(), 1);
}
