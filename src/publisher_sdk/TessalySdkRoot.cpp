/*
 * Creates the SDK's scene objects, subscribes to their events and runs the start-up as routines.
 * `Start` and `Restart` both launch `RunStart`, which initialises the network, polls until that is
 * done, sets install tracking going beside it and then starts the network with the stored
 * fall-backs. Attribution data arrives through its own listener, is saved to the preferences and
 * cuts short the wait of the install event. `Stop` ends the routines and the network, and is also
 * called when the lifecycle object is destroyed.
 */
#include "publisher_sdk/TessalySdkRoot.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/format/Format.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "publisher_sdk/ApplicationCallbackListener.h"
#include "publisher_sdk/Logger.h"
#include "publisher_sdk/config/ConfigHashConverter.h"
#include "publisher_sdk/identity/AppsflyerListener.h"

namespace Tessaly::Sdk {
namespace {

constexpr const char* AttributionKey = "AttributionInfo";
constexpr double InstallWaitSeconds = 20;
/// A shorter spell with or without the focus is not reported.
constexpr double FocusThresholdSeconds = 20;

/// Null for no text or the text "null".
JsonValue ParseConfig(const OptionalText& text) {
  if (IsNullOrEmpty(text)) return {};
  JsonValue config = JsonValue::Parse(*text);
  // A text such as `[1]` parses but is refused here, as the callers look values up by name.
  if (!config.IsNull() && !config.As<JsonValue::Map>())
    throw std::runtime_error("The config is not a JSON object");
  return config;
}

}  // namespace

// The network is handed the lifecycle listener, so `lifecycle` must stay declared above `network`
// in the class: members are built in that order.
TessalySdkRoot::TessalySdkRoot(const std::optional<Sdk::TessalySDKSettings>& settings, Text appsflyerDevKey,
                               Text appsflyerIosAppID, Text store)
    : Tracker(settings ? *settings : Sdk::TessalySDKSettings::Load(), store),
      lifecycle(&engine::SceneObject::Create("TessalySdkRoot").Add<Sdk::ApplicationCallbackListener>()),
      network(*this, *lifecycle) {
  lifecycle->OnDestroyEvent.Subscribe(this, &TessalySdkRoot::Stop);
  lifecycle->OnApplicationFocusEvent.Subscribe(this, &TessalySdkRoot::OnApplicationFocus);
  network.OnInitializedChanged.Subscribe(this,
                                         [this](bool initialized) { OnInitialized.Raise(initialized); });
  OnConfigLoaded.Subscribe(this, [this] { LogElapsed("Config loaded"); });

  auto& listenerObject =
      engine::Instantiate(engine::Assets::Load<engine::Template>("AppsflyerListener").Root());
  listenerObject.KeepAcrossScenes();
  attributionListener = listenerObject.Get<AppsflyerListener>();
  // Subscribed before the attribution SDK is initialised and started, so that data delivered
  // during either call is not missed.
  attributionListener->OnConversionDataReceived.Subscribe(this, &TessalySdkRoot::OnReceivedAttribution);
  standins::AttributionSdk::Initialize(appsflyerDevKey, appsflyerIosAppID, *attributionListener);
  standins::AttributionSdk::Start();
  // Set last, so that elapsed times leave out the work above.
  constructedAt = MonotonicSeconds();
}

// The objects are destroyed in the body, while `routines` and `network` still exist, because the
// end of the lifecycle object raises the event that calls `Stop`.
TessalySdkRoot::~TessalySdkRoot() {
  if (lifecycle) lifecycle->Owner().Destroy();
  if (attributionListener) attributionListener->Owner().Destroy();
}

void TessalySdkRoot::Start(bool useDefaultConfig, bool useLastSavedConfig, OptionalText defaultConfig) {
  // Kept in a member because `Restart` takes no arguments and runs with the same fall-backs.
  fallbacks = {useDefaultConfig, useLastSavedConfig, std::move(defaultConfig)};
  routines.Start(RunStart());
}

void TessalySdkRoot::Stop() {
  Logger::LogVerbose("TessalySDKRoot Stop()");
  // Routines go first: a `RunStart` still polling could otherwise start the network again after it
  // was stopped.
  routines.StopAll();
  network.Stop();
}

void TessalySdkRoot::Restart() {
  Stop();
  routines.Start(RunStart());
}

ApplicationCallbackListener& TessalySdkRoot::ApplicationCallbackListener() const { return *lifecycle; }

void TessalySdkRoot::TrackConfigEvent() {
  const JsonValue config = ParseConfig(Config());
  if (config.IsNull()) return;
  knowledge.ConfigCalver = config["calver"].Text();
  const JsonValue blocks = ParseConfig(network.ConfigLoader().DefaultConfig())["blocks"];
  // The hash covers the blocks of the loader's `DefaultConfig`, not of `Config`. Where there are
  // none, an empty text is sent in its place.
  SendEvent(events.GetConfigCalverEvent(
      blocks.IsNull() ? "" : *ConfigHashConverter::ConvertConfigToMD5(blocks.ToJson())));
}

void TessalySdkRoot::LoadAttributionFromJson() {
  const std::string json = platform::Current().preferences->GetString(AttributionKey);
  const JsonValue saved = JsonValue::TryParse(json);
  // Cleared first, so that anything but a saved JSON object leaves `info` empty.
  // `attributionReceived` is not touched: a loaded record does not count as received in this run.
  info.reset();
  if (const auto* map = saved.As<JsonValue::Map>()) info.emplace().Merge(*map);
  Logger::LogVerbose("Saving Attribution load: " + json);
}

void TessalySdkRoot::SendEvent(EventData event) { network.SendEvent(std::move(event)); }

void TessalySdkRoot::SendEventForced(EventData event) { network.SendEventForced(std::move(event)); }

engine::Routine TessalySdkRoot::RunStart() {
  LogElapsed("TessalySDKRoot Start called");
  network.Initialize();
  co_await PollUntil(0.1, [this] { return IsInitialized(); });
  LogElapsed("NetworkManager initialized");
  // A routine of its own, so that its wait of up to 20 s does not hold back the network's start.
  routines.Start(TryTrackInstall());
  network.Start(fallbacks);
}

engine::Routine TessalySdkRoot::TryTrackInstall() {
  const auto log = [](Text text) { Logger::LogVerbose("Tracking Install: " + text); };
  log("TryTrackInstall");
  if (!knowledge.NeedToTrackInstall()) co_return;
  log("NeedToTrackInstall");
  // With the monotonic clock at 100 the deadline is 120. Data arriving at 103 ends the wait at the
  // next check, at most about a frame past 0.1 s later; without data the event goes out at the
  // first check from 120 on, with whatever the listener holds.
  const double deadline = MonotonicSeconds() + InstallWaitSeconds;
  co_await PollUntil(0.1, [&] { return attributionReceived || MonotonicSeconds() >= deadline; });
  log("AttributionReceived = " + engine::ToText(attributionReceived));
  SendEvent(events.GetInstallEvent(attributionListener->Received()));
  // Noted only after the event is handed over. If `Stop` cuts the wait short nothing is noted, and
  // a restart can try again.
  knowledge.NotifyInstallTracked();
  log(attributionListener->Received().ToString());
}

void TessalySdkRoot::OnReceivedAttribution(const Attribution& attribution) {
  attributionReceived = true;
  info = attribution;
  const std::string json = JsonValue(attribution.ToMap()).ToJson();
  platform::Current().preferences->SetString(AttributionKey, json);
  platform::Current().preferences->Save();
  LogElapsed("Saving Attribution save: " + json);
}

void TessalySdkRoot::OnApplicationFocus(bool hasFocus) {
  // Reads both fields when called, so the first log line shows the times before this change and
  // the second those after it.
  const auto times = [this] { return RoundTripText(focusGained) + ' ' + RoundTripText(focusLost); };
  const UtcTime now = UtcNow();
  const double sinceLoss = SecondsBetween(focusLost, now);
  const double sinceGain = SecondsBetween(focusGained, now);
  Logger::LogVerbose(engine::Format("OnApplicationFocus: {0} {1} 00:00:20 {2} {3}", hasFocus, times(),
                                    sinceLoss, sinceGain));

  (hasFocus ? focusGained : focusLost) = now;
  // The spell that has just ended decides. Focus lost at 12:00:00 and regained at 12:00:25 gives
  // 25 s and is reported; lost again at 12:00:35 it gives 10 s and is not, though `focusLost` has
  // moved on all the same.
  if ((hasFocus ? sinceLoss : sinceGain) < FocusThresholdSeconds) return;
  const FocusReason reason = hasFocus ? FocusReason::FocusIn : FocusReason::FocusOut;
  Logger::LogVerbose("Tracking Focus Event: " + WireText(reason) + ' ' + times());
  SendEvent(events.GetFocusEvent(reason, focusGained, focusLost));
}

void TessalySdkRoot::LogElapsed(Text what) const {
  Logger::LogVerbose(engine::Format("{0} elapsed time: {1}", what, MonotonicSeconds() - constructedAt));
}

}  // namespace Tessaly::Sdk
