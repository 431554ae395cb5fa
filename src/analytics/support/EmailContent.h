#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/time/DateTime.h"

/// What a player wrote to support, with a report of their install, progress and purchases.
struct EmailContent {
  using Statistics = std::vector<std::pair<std::string, std::string>>;

  EmailContent(std::string address, std::string text);

  static int Videos();
  static std::string Device();
  static std::string OsVersion();
  static DateTime FeedbackTime() { return DateTime::Now(); }
  /// The ids of the products that were taken, in the catalogue's order.
  static std::vector<std::string> Iaps();
  Statistics GetStatistics() const { return {}; }

  std::string caseId;
  std::string email;
  std::string message;
  std::string version;
  std::string os;
  DateTime install_time;
  std::filesystem::path city_1_data;
  std::filesystem::path city_2_data;
  Statistics statistics_city_1;
  Statistics statistics_city_2;
};
