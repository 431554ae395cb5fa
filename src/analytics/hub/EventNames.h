/*
 * Keeps the milestone names in one place for the hub and its hooks. Each text goes to the
 * back-ends as the event's name, and with the unique events it is also part of the key that marks
 * the event as sent, so changing a text would let existing installs send it again.
 */
#pragma once

#include "analytics/hub/AnalyticsHub.h"

/// The milestone events. Those that end in "d0" count only within a day of the install.
struct AnalyticsHub::Names {
  static constexpr const char* hardspend_50_d0 = "hardspend_50_d0";
  static constexpr const char* hardspend_200_d0 = "hardspend_200_d0";
  static constexpr const char* prog_7house_d0 = "prog_7house_d0";
  static constexpr const char* prog_blockB_d0 = "prog_blockB_d0";
  static constexpr const char* prog_prestige_d0 = "prog_prestige_d0";
  // The 30, 60 and 120 minutes are set in `LogPlayTimeBasedEvents`; a change there needs a
  // matching name here.
  static constexpr const char* time_30m_d0 = "time_30m_d0";
  static constexpr const char* time_1h_d0 = "time_1h_d0";
  static constexpr const char* time_2h_d0 = "time_2h_d0";
  static constexpr const char* tap_500_d0 = "tap_500_d0";
  static constexpr const char* tap_3000_d0 = "tap_3000_d0";
  static constexpr const char* progress_simple = "progress_simple";
  static constexpr const char* prog1 = "prog1";
  static constexpr const char* prog2 = "prog2";
  static constexpr const char* prog3 = "prog3";
  static constexpr const char* prog4 = "prog4";
  static constexpr const char* prog5 = "prog5";
  static constexpr const char* prog6 = "prog6";
  static constexpr const char* session_3_d0 = "session_3_d0";
  static constexpr const char* session_6_d0 = "session_6_d0";
};
