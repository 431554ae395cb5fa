/*
 * Asks the publisher's segmentation for a rewarded ad unit and passes it to the ad mediation. The
 * answer arrives either through OnIdRedefined or through the callback of Init(), and both paths
 * end in SwitchTo(). The first to get there sets newAdUnit and drops the subscription, which shuts
 * out the other.
 */
#include "analytics/telemetry/SegmentationHelper.h"

#include "analytics/telemetry/TessalyController.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/AttributionSdk.h"

void SegmentationHelper::Register(engine::Registry& types) {
  types.Class<SegmentationHelper, Component>("SegmentationHelper")
      .Property("Instance", &SegmentationHelper::Instance)
      .Property("AdUnitId", &SegmentationHelper::AdUnitId);
}

SegmentationHelper& SegmentationHelper::Instance() {
  if (!instance) {
    instance = &engine::SceneObject::Create("SegmentationHelper").Add<SegmentationHelper>();
    instance->Owner().KeepAcrossScenes();
  }
  return *instance;
}

std::string SegmentationHelper::RewardedAdUnitId() {
  return platform::Current().settings->Text("ads.rewardedUnit", "b01b5a11c17ed0e5");
}

// Needs a TessalyController whose root already exists, since the root is dereferenced here. The
// subscription and the device id come before Request(), so that an early answer finds its listener
// and the request carries the id.
void SegmentationHelper::InitializeSegmentation() {
  Logger::Log<SegmentationHelper>("InitializeSegmentation");
  const std::string appId =
      platform::Current().settings->Text("telemetry.segmentationAppId", "harrowby0segment");
  segmentation.emplace(RewardedAdUnitId(), appId, *TessalyController::Instance()->Root());
  segmentation->OnIdRedefined.Subscribe(this, &SegmentationHelper::SetNewRewardedUnitId);
  appsFlyerUID = standins::AttributionSdk::DeviceId();
  Request();
}

void SegmentationHelper::NewAdUnitRequest() {
  Logger::Log<SegmentationHelper>("NewAdUnitRequest");
  Request();
}

// Asks again after 90, 180, 270 and 360 seconds, whether or not the switch has been made.
engine::Routine SegmentationHelper::AdIdRequest() {
  for (int request = 0; request < 4; ++request) {
    co_await engine::Seconds(90);
    NewAdUnitRequest();
  }
}

void SegmentationHelper::Request() {
  // value() throws if InitializeSegmentation() has not run yet.
  segmentation.value().Init([this] { SetAdUnitsWithMediationScript(); }, appsFlyerUID);
}

void SegmentationHelper::SetNewRewardedUnitId(const std::string& newRewardedId) {
  Logger::Log<SegmentationHelper>("SetNewRewardedUnitId: {0}", newRewardedId);
  SwitchTo(newRewardedId);
}

void SegmentationHelper::SetAdUnitsWithMediationScript() {
  Logger::Log<SegmentationHelper>("SetAdUnitsWithMediationScript: newAdUnit {0}", newAdUnit);
  // Runs after later requests too, when the flag keeps the unit already in use.
  if (!newAdUnit) SwitchTo(segmentation->GetUnitId());
}

void SegmentationHelper::SwitchTo(const std::string& unit) {
  adUnitId = unit;
  newAdUnit = true;
  // SetNewRewardedUnitId() does not look at newAdUnit, so unsubscribing is what stops a second
  // switch by that path.
  segmentation->OnIdRedefined.Unsubscribe(this);
  Mediation::HotSwitchRewardedID(adUnitId);
}
