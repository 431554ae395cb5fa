/*
 * Answers the calls of several analytics services locally. Reports end in LogCall, while callbacks
 * are put off through InNextFrame. What must last between calls sits in static members: the
 * `initialized` flags turn true only with the delayed answer, and `listener` and `experiments` are
 * kept from Initialize. OfferTuningSdk therefore has to be initialised before Ask or Use, which
 * call the listener's functions.
 */
#include "standins/analytics/AnalyticsSdks.h"

#include "engine/format/Format.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/NextFrame.h"

namespace standins {
namespace {

// Adds the number only when there is one, so the log shows whether a value was given: {"level"}
// with the int 3 becomes {"level", "3"}, and without it stays {"level"}.
template <class Number>
std::vector<std::string> AndMaybe(std::vector<std::string> arguments, std::optional<Number> number) {
  if (number) arguments.push_back(engine::ToText(*number));
  return arguments;
}

}  // namespace

void SocialSdk::Initialize(std::function<void()> onInitialized) {
  LogCall("SocialSdk", "Initialize");
  InNextFrame([onInitialized = std::move(onInitialized)] {
    // Set before the callback, which can then rely on IsInitialized.
    initialized = true;
    onInitialized();
  });
}

void SocialSdk::ActivateApp() { LogCall("SocialSdk", "ActivateApp"); }

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> value,
                            const Parameters& parameters) {
  LogCall("SocialSdk", "LogAppEvent", AndMaybe({name}, value), parameters);
}

void SocialSdk::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
  LogCall("SocialSdk", "LogPurchase", {engine::ToText(amount), currency}, parameters);
}

void CloudAnalyticsSdk::CheckAndFixDependencies(std::function<void(const std::string&)> onChecked) {
  LogCall("CloudAnalyticsSdk", "CheckAndFixDependencies");
  // `dependencies` is static and so not captured: the callback gets its value at the time of the
  // answer, even if it was changed after the call.
  InNextFrame([onChecked = std::move(onChecked)] { onChecked(dependencies); });
}

void CloudAnalyticsSdk::CreateDefaultApp() { LogCall("CloudAnalyticsSdk", "CreateDefaultApp"); }

void CloudAnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
  LogCall("CloudAnalyticsSdk", "LogEvent", {name}, parameters);
}

void GameStatisticsSdk::SetBuild(const std::string& version) {
  LogCall("GameStatisticsSdk", "SetBuild", {version});
}

void GameStatisticsSdk::Initialize() {
  LogCall("GameStatisticsSdk", "Initialize");
  InNextFrame([] {
    // Set before the event, so that its handlers find IsRemoteConfigReady true.
    initialized = true;
    OnRemoteConfigUpdated.Raise();
  });
}

void GameStatisticsSdk::DesignEvent(const std::string& name, std::optional<float> value) {
  LogCall("GameStatisticsSdk", "DesignEvent", AndMaybe({name}, value));
}

void GameStatisticsSdk::ProgressionEvent(const std::string& status, std::vector<std::string> levels,
                                         std::optional<int> score) {
  // The status leads the logged list: "Complete" with levels {"w1", "l2"} and score 30 gives
  // Complete, w1, l2, 30. `levels` is a copy, so the caller's list stays as it was.
  levels.insert(levels.begin(), status);
  LogCall("GameStatisticsSdk", "ProgressionEvent", AndMaybe(std::move(levels), score));
}

void GameStatisticsSdk::ResourceEvent(const std::string& flow, const std::string& currency, int amount,
                                      const std::string& itemType, const std::string& itemId) {
  LogCall("GameStatisticsSdk", "ResourceEvent", {flow, currency, std::to_string(amount), itemType, itemId});
}

std::string GameStatisticsSdk::RemoteValue(const std::string& name) {
  return platform::Current().settings->Text("remoteConfig." + name);
}

void AdQualitySdk::Initialize(const std::string& /*appKey*/, bool testMode, const std::string& logLevel) {
  LogCall("AdQualitySdk", "Initialize", {}, {{"testMode", engine::ToText(testMode)}, {"logLevel", logLevel}});
}

void OfferTuningSdk::Initialize(const std::string& /*projectId*/, bool privacyConsent, Listener newListener) {
  LogCall("OfferTuningSdk", "Initialize", {}, {{"privacyConsent", engine::ToText(privacyConsent)}});
  listener = std::move(newListener);
  // The function is copied into the delayed call, so a second Initialize in the same frame does
  // not change which listener this one reaches.
  InNextFrame(listener.onAppStart);
}

void OfferTuningSdk::Ask(const Question& question) {
  LogCall("OfferTuningSdk", "Ask", {question.name, question.answerType});
  // The question is copied because the caller's may be gone by the next frame.
  InNextFrame([question] {
    listener.onQuestion(question.name);
    // The listener has heard of the question before its answer arrives. `at` throws on an empty
    // list, so a question needs at least one alternative.
    question.onAnswered({question.name, "0", question.alternatives.at(0).name, "control", "none"});
  });
}

void OfferTuningSdk::SetUserAttributes(const Parameters& attributes) {
  LogCall("OfferTuningSdk", "SetUserAttributes", {}, attributes);
}

void OfferTuningSdk::Use(const Answer& answer) {
  LogCall("OfferTuningSdk", "Use", {answer.name});
  // Unlike the other listener calls, this one runs inside the caller's call. An unset `onUse`
  // would throw.
  listener.onUse(answer.name);
}

void ExperimentSdk::Initialize(const std::string& /*token*/, const std::string& appId,
                               const std::string& deviceId, const std::string& userId, Parameters defaults) {
  LogCall("ExperimentSdk", "Initialize", {appId, deviceId, userId}, defaults);
  // The move comes after the log line, which still needs the defaults.
  experiments = std::move(defaults);
}

void ExperimentSdk::Fetch(std::function<void(const std::optional<std::string>&)> onFetched) {
  LogCall("ExperimentSdk", "Fetch");
  // Nullopt means no error. The fetch leaves Experiments as Initialize set it.
  InNextFrame([onFetched = std::move(onFetched)] { onFetched(std::nullopt); });
}

}  // namespace standins
