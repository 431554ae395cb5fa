#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "engine/scene/Handle.h"

namespace engine {
class Sprite;
}

/// The few values and pictures that every city shares, and the prompt to rate the game.
class GlobalConfig : public engine::Asset {
public:
  static constexpr const char* PATH = "GlobalConfig";

  static void Register(engine::Registry& types);
  static GlobalConfig& Instance();

  /// The alert for when no video is available.
  std::string NoAdsTitle() const;
  std::string NoAdsMessage() const;
  std::string RateTitle() const;
  std::string RateMessage() const;
  std::string RateButtonOk() const;
  std::string RateButtonLater() const;
  std::string ShareMessage() const;

  /// The store decides when to ask for a review, so every level counts as rated.
  bool HasRated(int /*level*/) const { return true; }
  void SetRated(int level);
  bool ShouldShowRate(int level) const;
  void CheckShowRate(int level);
  void ShowLikeGamePopup(int level);
  /// Starts the store's review.
  void ShowRatePopup(int level);
  void ShowRatePopup();

  double TapticRate = 0.5;  ///< The least time between two throttled vibrations.
  engine::Curve sinEase;
  engine::Handle<engine::Sprite> AutoCollectBoosterIcon;
  engine::Handle<engine::Sprite> ValueBoosterIcon;
  engine::Handle<engine::Sprite> DurationBoosterIcon;
  engine::Handle<engine::Sprite> PowerBoosterIcon;
  engine::Handle<engine::Sprite> QuickLevelUpIcon;
  int SpecialOfferPopupPercent = 5;  ///< The chance of the special offer in place of an interstitial.
  std::string shareMessage = "SHARE PLZ!";
  std::string shareTradeMark = "Tarnel";
  std::string notEnoughDiamond = "Not enough diamond";
  std::vector<int> rateLevels{3, 10, 30};
};
