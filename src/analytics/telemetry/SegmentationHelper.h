#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "publisher_sdk/segmentation/Segmentation.h"

/// Switches the ad client, once a run, to this user's rewarded ad unit. That also loads the first video.
class SegmentationHelper : public engine::Component {
public:
  static void Register(engine::Registry& types);

  static bool Enable() { return true; }
  /// Created on first use, and kept across scenes.
  static SegmentationHelper& Instance();
  /// The unit for a user whom the publisher gives none.
  static std::string RewardedAdUnitId();

  /// Call it once the telemetry SDK is ready.
  void Setup() { InitializeSegmentation(); }
  void InitializeSegmentation();
  /// Refreshes the remembered answer; it never switches a second time.
  void NewAdUnitRequest();
  engine::Routine AdIdRequest();

  /// Empty until the switch is made.
  const std::string& AdUnitId() const { return adUnitId; }

private:
  void Request();
  void SetNewRewardedUnitId(const std::string& newRewardedId);
  void SetAdUnitsWithMediationScript();
  void SwitchTo(const std::string& unit);

  static inline engine::Handle<SegmentationHelper> instance;

  std::optional<Tessaly::Sdk::Ads::Segmentation> segmentation;
  std::string appsFlyerUID;
  std::string adUnitId;
  bool newAdUnit = false;
};
