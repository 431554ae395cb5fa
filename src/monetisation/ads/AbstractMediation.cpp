/*
 * Turns an ad client's reports into log lines and events. Apart from the reward handler, which
 * does both steps itself, a handler passes its own name and its event to a private reporting
 * method, which logs on the calling thread and then queues the raising of the event for the main
 * thread. The queued lambdas carry copies of the texts but only refer to the event inside the
 * client, so the client has to outlive whatever is still queued.
 */
#include "monetisation/ads/AbstractMediation.h"

#include "core/scheduling/MainThreadExecutor.h"
#include "engine/reflection/Type.h"

// typeid of *this gives the derived client, so each one logs under its own type; during this
// class's constructor it would give AbstractMediation.
std::string AbstractMediation::Name() const { return engine::Type(typeid(*this)).name; }

void AbstractMediation::OnInterstitialLoaded(Text adUnit) {
  // __func__ is read here because inside Report it would name Report itself.
  Report(__func__, OnInterstitialLoadedEvent, adUnit);
}

void AbstractMediation::OnInterstitialLoadFailed(Text adUnit, Text error) {
  ReportFailure(__func__, OnInterstitialLoadFailedEvent, adUnit, error);
}

void AbstractMediation::OnInterstitialDisplayed(Text adUnit) {
  Report(__func__, OnInterstitialDisplayedEvent, adUnit);
}

void AbstractMediation::OnInterstitialDisplayFailed(Text adUnit, Text error) {
  ReportFailure(__func__, OnInterstitialDisplayFailedEvent, adUnit, error);
}

void AbstractMediation::OnInterstitialClicked(Text adUnit) {
  Report(__func__, OnInterstitialClickedEvent, adUnit);
}

void AbstractMediation::OnInterstitialDismissed(Text adUnit) {
  Report(__func__, OnInterstitialDismissedEvent, adUnit);
}

void AbstractMediation::OnInterstitialExpired(Text adUnit) {
  ReportExpiry(__func__, OnInterstitialExpiredEvent, adUnit);
}

void AbstractMediation::OnRewardedAdLoaded(Text adUnit) { Report(__func__, OnRewardedAdLoadedEvent, adUnit); }

void AbstractMediation::OnRewardedAdLoadFailed(Text adUnit, Text error) {
  ReportFailure(__func__, OnRewardedAdLoadFailedEvent, adUnit, error);
}

void AbstractMediation::OnRewardedAdDisplayed(Text adUnit) {
  Report(__func__, OnRewardedAdDisplayedEvent, adUnit);
}

void AbstractMediation::OnRewardedAdDisplayFailed(Text adUnit, Text error) {
  ReportFailure(__func__, OnRewardedAdDisplayFailedEvent, adUnit, error);
}

void AbstractMediation::OnRewardedAdClicked(Text adUnit) {
  Report(__func__, OnRewardedAdClickedEvent, adUnit);
}

void AbstractMediation::OnRewardedAdDismissed(Text adUnit) {
  Report(__func__, OnRewardedAdDismissedEvent, adUnit);
}

void AbstractMediation::OnRewardedAdExpired(Text adUnit) {
  ReportExpiry(__func__, OnRewardedAdExpiredEvent, adUnit);
}

void AbstractMediation::OnRewardedAdReceivedReward(Text adUnit, const Mediation::Reward& reward) {
  Log(__func__, "{0}, reward = {1}", adUnit, reward);
  // The reward is copied as well, since MAX passes one built for the call and gone when the call
  // returns.
  DispathMainThread([this, adUnit, reward] { OnRewardedAdReceivedRewardEvent.Raise(adUnit, reward); });
}

void AbstractMediation::Report(std::string_view method, const engine::Event<Text>& event, Text adUnit) {
  Log(method, "{0}", adUnit);
  // Text is a reference type, yet capturing adUnit by value copies the string itself, so the
  // caller's text may go before the event is raised.
  DispathMainThread([&event, adUnit] { event.Raise(adUnit); });
}

void AbstractMediation::ReportFailure(std::string_view method, const engine::Event<Text, Text>& event,
                                      Text adUnit, Text error) {
  Error(method, "{0}, error = {1}", adUnit, error);
  DispathMainThread([&event, adUnit, error] { event.Raise(adUnit, error); });
}

void AbstractMediation::ReportExpiry(std::string_view method, const engine::Event<Text>& event, Text adUnit) {
  // Differs from Report in the log level alone; listeners get the same kind of event.
  Error(method, "{0}", adUnit);
  DispathMainThread([&event, adUnit] { event.Raise(adUnit); });
}

void AbstractMediation::DispathMainThread(Mediation::Action action) const {
  // Without an executor the action is dropped after this log line, and the session does not hear
  // of the report.
  if (!MainThreadExecutor::Instance()) return Error("DispathMainThread", "No MainThreadExecutor Instance");
  MainThreadExecutor::Queue(std::move(action));
}
