#pragma once

#include <map>
#include <optional>
#include <string>

#include "standins/analytics/AnalyticsSdks.h"

/// Asks the offer-personalisation service which offer to make. The game never starts it.
class GameTuneHelper {
public:
  using Service = standins::OfferTuningSdk;

  static constexpr const char* OfferQuestion = "best_offer";

  static void Initialize();
  static void Use(const std::string& question);
  static void OnPurchased(const std::string& /*productId*/) {}
  static void Reward(const std::string& /*question*/, const standins::Parameters& /*attributes*/) {}

  static inline std::map<std::string, standins::Parameters> RewardInfo{{OfferQuestion, {}}};
  static inline std::optional<Service::Answer> OfferAnswer;

private:
  static Service::Question CreateOfferQuestion();
  static void OnAnswered(const Service::Answer& answer);
  static standins::Parameters GetUserAttributes();
};
