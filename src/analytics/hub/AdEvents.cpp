/*
 * Turns the ad hooks into events for two audiences: the back-ends in `DefaultAdFlags` get long
 * names such as "interstitial_started", while Appsflyer gets short ones such as "IT_start".
 * `ReportInterstitial` sends both names for a banner step; `ReportVideo` covers only the first
 * audience, so the video hooks add their own Appsflyer call. The hooks keep no state, but a shown
 * button also goes to the telemetry controller, and a completed video may change a split test.
 */
#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/telemetry/TessalyController.h"
#include "core/time/TimeUtils.h"
#include "core/wiring/Shorthand.h"
#include "engine/reflection/Enum.h"
#include "standins/analytics/DeviceIdentity.h"

namespace {

using enum Analytics::ClientFlags;
using engine::Format;
using RewardType = Mediation::RewardType;

// `event` and `attributed` name the same step for the two audiences.
void ReportInterstitial(const std::string& event, const std::string& attributed,
                        const std::optional<std::string>& context) {
  // Without a context the parameters are empty, so no blank "context" is sent.
  Analytics::LogEvent(Analytics::DefaultAdFlags, event, std::nullopt,
                      context ? EventParameters{{"context", *context}} : EventParameters());
  // Needed apart because `DefaultAdFlags` lacks the Appsflyer bit. The context is not passed on
  // here.
  Analytics::LogEvent(Appsflyer, attributed);
}

/// Reports one step of a video twice: under its purpose's name, and among all videos.
void ReportVideo(std::string_view hook, RewardType type, std::string_view step,
                 const EventParameters& params = {}) {
  // This only writes an error; both events below are still sent.
  if (type == RewardType::None) Analytics::Error(hook, "Invalid rewarded type (None)");
  Analytics::LogEvent(Analytics::DefaultAdFlags,
                      Format("rewarded_{0}_{1}", shorthand::Lower(engine::EnumName(type)), step));
  // `params` goes with the general event alone, not with the one named after the type.
  Analytics::LogEvent(Analytics::DefaultAdFlags, Format("rewarded_{0}", step), std::nullopt, params);
}

std::string PlacementInCity(RewardType type) {
  // Index 0 gives the bare type name, and any other index gives the "_city2" ending.
  return Format(Analytics::City() == 0 ? "{0}" : "{0}_city2", engine::EnumName(type));
}

}  // namespace

void Analytics::OnInterstitialError(Text errorType, Text errorCode) {
  LogEvent(Appsflyer, "IT_error", std::nullopt, {{"ErrorType", errorType}, {"ErrorCode", errorCode}});
}

void Analytics::OnInterstitialStarted(const std::optional<std::string>& context) {
  ReportInterstitial("interstitial_started", "IT_start", context);
}

void Analytics::OnInterstitialClicked(const std::optional<std::string>& context) {
  ReportInterstitial("interstitial_clicked", "IT_click", context);
}

void Analytics::OnInterstitialFinished(const std::optional<std::string>& context) {
  ReportInterstitial("interstitial_finished", "IT_finish", context);
}

void Analytics::OnVideoError(RewardType /*type*/, Text errorType, Text errorCode) {
  LogEvent(Appsflyer, "RV_error", std::nullopt, {{"ErrorType", errorType}, {"ErrorCode", errorCode}});
}

void Analytics::OnVideoButtonShown(RewardType type, const EventParameters& params) {
  LogEvent(DefaultAdFlags, "rewarded_button_shown", std::nullopt, params);
  // The controller may be absent; the event above is sent either way.
  if (auto* telemetry = TessalyController::Instance()) {
    telemetry->TrackAdClick(engine::EnumName(type), TessalyController::PlacementType::Main,
                            TessalyController::AdFormat::Rewarded);
  }
}

void Analytics::OnVideoShown(const Mediation::VideoHandler& handler) {
  ReportVideo("OnVideoShown", handler.Type(), "started");
  // The delay runs from the hit on the rewarded button to now, with one decimal at most: 2.34
  // seconds is sent as "2.3".
  LogEvent(Appsflyer, "RV_start", std::nullopt,
           {{"placement", PlacementInCity(handler.Type())},
            {"delay", Format("{0:0.#}", TimeUtils::CurrentSeconds() - Mediation::RewardedHitTime())},
            {"model", standins::device::Model()}});
}

void Analytics::OnVideoClicked(const Mediation::VideoHandler& handler) {
  ReportVideo("OnVideoClicked", handler.Type(), "clicked");
  LogEvent(Appsflyer, "RV_click", "placement", engine::EnumName(handler.Type()));
}

void Analytics::OnVideoCompleted(const Mediation::VideoHandler& handler, int /*count*/) {
  ReportVideo("OnVideoCompleted", handler.Type(), "shown", handler.ExtraParams());
  // The progress figures come first and the placement is joined to them. When the cities are not
  // ready, `BasicExtras` is empty.
  LogEvent(Appsflyer, "RV_finish", std::nullopt,
           BasicExtras().With({{"placement", PlacementInCity(handler.Type())}}));
  if (handler.Type() != RewardType::LevelUpRew)
    SplittestController::Instance().ChangeStatus<LevelUpRewTest>("view_other");
}
