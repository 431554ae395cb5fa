/*
 * Translates the hub's reports into calls on four outside SDKs, each with its own event names and
 * parameter forms. A back-end is started through Initialize, which reports back through
 * onComplete: two of them do so before returning, while the social and cloud ones wait for their
 * SDK to answer. Events then go straight to the SDK, with no queue in between. The remote
 * configuration flows the other way, from the statistics SDK into the cross-promotion switch.
 */
#include "analytics/backends/BackEnds.h"

#include <algorithm>

#include "analytics/backends/AppsflyerListener.h"
#include "core/device/Utils.h"
#include "core/scheduling/MainThreadExecutor.h"
#include "core/wiring/Shorthand.h"
#include "engine/format/Parse.h"
#include "monetisation/promotion/CPController.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standins/analytics/AnalyticsSdks.h"
#include "standins/analytics/DeviceIdentity.h"

namespace Pellum {

using standins::AttributionSdk;
using standins::CloudAnalyticsSdk;
using standins::GameStatisticsSdk;
using standins::SocialSdk;

bool FacebookAnalytics::Ready() const { return SocialSdk::IsInitialized(); }

void FacebookAnalytics::Initialize(OnComplete onComplete) {
  // The callback holds a bare `this`, so the back-end must still exist when the SDK answers.
  SocialSdk::Initialize([this, onComplete] {
    Logger::Log<FacebookAnalytics>("The SDK is initialized");
    SocialSdk::ActivateApp();
    onComplete(*this);
  });
}

void FacebookAnalytics::LogEvent(Text name, std::optional<float> value, const EventParameters& params) {
  SocialSdk::LogAppEvent(name, value, params.All());
}

void FacebookAnalytics::LogPurchased(Text /*name*/, const Inventory::Product& product,
                                     const EventParameters& /*extras*/) {
  // The price goes out under the fixed code USD, whatever currency the player paid in.
  SocialSdk::LogPurchase(
      product.price, "USD",
      {{"fb_content_id", product.id}, {"fb_content_type", "product"}, {"fb_num_items", "1"}});
}

void AppsflyerAnalytics::Initialize(OnComplete onComplete) {
  engine::SceneObject& object = engine::SceneObject::Create("AppsflyerListener");
  nativeListener = &object.Add<AppsflyerListener>();
  // The SDK is given a reference to the listener, so its object has to outlive scene changes.
  object.KeepAcrossScenes();
  AttributionSdk::SetDebugLogging(false);
  const std::string appId =
      platform::Current().settings->Text("attribution.appId", standins::device::ApplicationId);
  AttributionSdk::Initialize(AttributionSdk::DevKey(), appId, *nativeListener);
  AttributionSdk::Start();
  // Completion is reported at once, without waiting for any attribution result.
  onComplete(*this);
}

void AppsflyerAnalytics::LogEvent(Text name, std::optional<float> value, const EventParameters& params) {
  // A given value travels as one more text parameter called "value"; without one the parameters go
  // out as they are.
  AttributionSdk::SendEvent(name, (value ? params.With({{"value", engine::ToText(*value)}}) : params).All());
}

void AppsflyerAnalytics::LogPurchased(Text name, const Inventory::Product& product,
                                      const EventParameters& extras) {
  Logger::Log<AppsflyerAnalytics>("LogPurchased({0})", product.id);
  Logger::Log<AppsflyerAnalytics>("LogPurchased({0}, {1}, {2})", name, product.id, extras);
  // The store's own product id is preferred, and the game's id stands in when there is none.
  const EventParameters purchase{{"af_quantity", "1"},
                                 {"af_content_id", product.StoreSpecificID().value_or(product.id)}};
  // The event name is fixed; `name` shows up only in the log line above.
  AttributionSdk::SendEvent("af_purchase", purchase.With(extras).All());
}

// Spaces become underscores and letters lower case, so "Level Up" turns into "level_up".
std::string FirebaseAnalytics::Firebasify(std::string name) {
  std::ranges::replace(name, ' ', '_');
  return shorthand::Lower(name);
}

void FirebaseAnalytics::Initialize(OnComplete onComplete) {
  // A repeated start counts as unready again until its own check has ended.
  ready = false;
  // The SDK may answer on a thread of its own.
  CloudAnalyticsSdk::CheckAndFixDependencies([this, onComplete](Text result) {
    // The lambda captures a copy of the result text, which therefore outlives the SDK's callback.
    // Queueing also means that `ready` is set, and the hub told, on the main thread.
    MainThreadExecutor::Queue([this, onComplete, result] {
      OnDependenciesChecked(result);
      onComplete(*this);
    });
  });
}

void FirebaseAnalytics::OnDependenciesChecked(Text result) {
  // On failure `ready` stays false, yet the caller still runs onComplete, so the launch goes on
  // without this back-end.
  if (result != CloudAnalyticsSdk::Available) {
    return Logger::Error<FirebaseAnalytics>("Could not resolve all dependencies: {0}", result);
  }
  CloudAnalyticsSdk::CreateDefaultApp();
  ready = true;
  Logger::Log<FirebaseAnalytics>("The dependency check has finished");
}

void FirebaseAnalytics::LogEvent(Text name, std::optional<float> value, const EventParameters& params) {
  standins::Parameters all = params.All();
  // The value is placed ahead of the other parameters.
  if (value) all.emplace(all.begin(), "value", engine::ToText(*value));
  CloudAnalyticsSdk::LogEvent(Firebasify(name), all);
}

void FirebaseAnalytics::LogPurchased(Text /*name*/, const Inventory::Product& product,
                                     const EventParameters& /*extras*/) {
  // The price and id come from the inventory's entry. A product that is not listed is still
  // reported, with no value and an empty id.
  const Inventory::Product* listed = Inventory::Instance().Find(product.id);
  LogEvent("purchased", listed ? std::optional(listed->price) : std::nullopt,
           {{"id", listed ? listed->id : ""}});
}

void GAAnalytics::Initialize(OnComplete onComplete) {
  GameStatisticsSdk::SetBuild(Utils::GetAppVersionName());
  // Subscribing comes before the SDK starts, so an update raised during the start is not missed.
  GameStatisticsSdk::OnRemoteConfigUpdated.Subscribe(this, &GAAnalytics::OnRemoteConfigsUpdated);
  GameStatisticsSdk::Initialize();
  onComplete(*this);
}

void GAAnalytics::OnRemoteConfigsUpdated() {
  const std::string promotion = GameStatisticsSdk::RemoteValue("Promotion");
  Logger::Log<GAAnalytics>("OnRemoteConfigsUpdated: Promotion: {0}", promotion);
  // "1" turns cross-promotion on and "0" turns it off; text that is no number leaves the setting
  // as it was.
  if (const auto number = engine::TryParse<int>(promotion)) CPController::SetEnabled(*number > 0);
}

void GAAnalytics::LogEvent(Text name, std::optional<float> value, const EventParameters& /*params*/) {
  GameStatisticsSdk::DesignEvent(name, value);
}

void GAAnalytics::LogProgress(AnalyticsHub::ProgressStatus status, const AnalyticsHub::IProgress& progress,
                              std::optional<int> score) {
  // The deepest level that is given decides how many are sent.
  std::vector<std::string> levels;
  // The walk goes from deepest to shallowest and inserts at the front, which leaves the levels in
  // order. With only the second level given as "b", the third is skipped, "b" goes in, and the
  // missing first becomes an empty placeholder: {"", "b"}.
  for (const auto& level : {progress.Progress03(), progress.Progress02(), progress.Progress01()}) {
    if (level || !levels.empty()) levels.insert(levels.begin(), level.value_or(""));
  }
  // The status is used as an index, so these words must keep the order of ProgressStatus; a value
  // beyond them makes `at` throw.
  constexpr std::array Statuses{"undefined", "start", "fail", "complete"};
  if (!levels.empty())
    GameStatisticsSdk::ProgressionEvent(Statuses.at(static_cast<int>(status)), levels, score);
}

void GAAnalytics::LogEarnCurrency(const CurrencyReport& report) {
  GameStatisticsSdk::ResourceEvent("source", report.currency, report.amount, report.context, report.id);
}

void GAAnalytics::LogSpendCurrency(const CurrencyReport& report) {
  GameStatisticsSdk::ResourceEvent("sink", report.currency, report.amount, report.context, report.id);
}

}  // namespace Pellum
