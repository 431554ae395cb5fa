/*
 * Gives an ad client the parts that do not depend on its SDK: log lines headed with its name, the
 * stored answer on GDPR, plain versions of two optional calls, and the handlers that pass reports
 * on. A derived client calls a handler when its SDK reports, and the handler logs and queues the
 * matching event inherited from IMediation. Loading, checking and showing stay pure virtual for
 * the derived class to supply.
 */
#pragma once

#include "engine/format/Format.h"
#include "monetisation/ads/IMediation.h"
#include "platform/Log.h"

/// The base of ad clients. A client calls the handlers below from whichever thread its SDK reports on;
/// they reach the main thread in that order, one a frame. A client must last for the process.
class AbstractMediation : public engine::Object, public IMediation {
public:
  std::string Name() const override;
  std::optional<bool> IsGdprApplicable() const override { return gdprApplicable; }
  void ShowTestSuite() override { Log("ShowTestSuite", "{0} No Test Suite", Name()); }
  void HotSwitchRewardedID(Text /*rewardedId*/) override { Log("HotSwitchRewardedID", "Do Nothing"); }

  void OnInterstitialLoaded(Text adUnit);
  void OnInterstitialLoadFailed(Text adUnit, Text error);
  void OnInterstitialDisplayed(Text adUnit);
  void OnInterstitialDisplayFailed(Text adUnit, Text error);
  void OnInterstitialClicked(Text adUnit);
  void OnInterstitialDismissed(Text adUnit);
  void OnInterstitialExpired(Text adUnit);

  void OnRewardedAdLoaded(Text adUnit);
  void OnRewardedAdLoadFailed(Text adUnit, Text error);
  void OnRewardedAdDisplayed(Text adUnit);
  void OnRewardedAdDisplayFailed(Text adUnit, Text error);
  void OnRewardedAdClicked(Text adUnit);
  void OnRewardedAdDismissed(Text adUnit);
  void OnRewardedAdReceivedReward(Text adUnit, const Mediation::Reward& reward);
  void OnRewardedAdExpired(Text adUnit);

protected:
  // The inner Format fills in the message and the outer one heads it: for a client named "MAX",
  // method "Initialize" and message "started" give "MAX.Initialize: started".
  void Log(std::string_view method, std::string_view format, const auto&... args) const {
    platform::log::Info(engine::Format("{0}.{1}: {2}", Name(), method, engine::Format(format, args...)));
  }
  void Error(std::string_view method, std::string_view format, const auto&... args) const {
    platform::log::Error(engine::Format("{0}.{1}: {2}", Name(), method, engine::Format(format, args...)));
  }

  // Stays empty until the derived client learns the answer; Mediation::GdprApplicable reads empty
  // as false.
  std::optional<bool> gdprApplicable;

private:
  void Report(std::string_view method, const engine::Event<Text>& event, Text adUnit);
  void ReportFailure(std::string_view method, const engine::Event<Text, Text>& event, Text adUnit,
                     Text error);
  void ReportExpiry(std::string_view method, const engine::Event<Text>& event, Text adUnit);
  void DispathMainThread(Mediation::Action action) const;
};
