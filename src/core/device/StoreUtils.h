#pragma once

#include <string>

namespace standins {
class ReviewService;
}

/// The game's page in the store, and the store's request for a review.
class StoreUtils {
public:
  static void OpenStore(const std::string& appId);
  static void OpenInGameStore(const std::string& appId) { OpenStore(appId); }

  /// Getting to the end counts as having rated: the store never says whether the player did.
  static void ShowReviewFlow();
  /// `service` must outlive the flow.
  static void ShowReviewFlow(standins::ReviewService& service);
};
