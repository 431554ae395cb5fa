/*
 * Offers the game static calls for ads over state held elsewhere: the flags, callbacks and client
 * in AdSession, the watch counts in the preferences. Initialize hands a client to the session;
 * requests then go to the client, and its reports reach the session, which calls back here to mark
 * an ad as ended and load the next. To show an ad, the code checks that one is loaded, marks it as
 * showing, raises OnAdShown and calls the client. A triggered interstitial first passes the
 * purchase check and the active strategy, and its callback waits in the session.
 */
#include "monetisation/ads/Mediation.h"

#include "core/config/GlobalConfig.h"
#include "core/device/Utils.h"
#include "core/time/TimeUtils.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/AdSession.h"
#include "monetisation/ads/MAX.h"
#include "monetisation/ads/MediationLog.h"
#include "monetisation/ads/MediationPopup.h"
#include "monetisation/store/Store.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/TopPopupController.h"

namespace {

using MediationLog::Error;
using MediationLog::Log;

// The counts are stored under these names, so renaming a key would leave the old count behind.
constexpr std::string_view VideoCountKey = "_watch_video_count_";
constexpr std::string_view InterstitialCountKey = "_watch_interstitial_count_";

AdSession& Session() { return AdSession::Instance(); }

platform::Preferences& Preferences() { return *platform::Current().preferences; }

/// Calls the client, if there is one yet.
template <class... Parameters>
void Ask(void (IMediation::*operation)(Parameters...), std::type_identity_t<Parameters>... arguments) {
  // type_identity_t leaves the parameter types to the member pointer alone; otherwise a string
  // argument would deduce std::string against const std::string& and not compile. Without a client
  // the request is dropped, not kept for later.
  if (IMediation* client = Mediation::Client()) (client->*operation)(arguments...);
}

bool IsInterstitialDue(const Mediation::IInterstitialEventData* data) {
  // A callback left by an earlier interstitial is dropped without being run, even when this event
  // turns out not to be due.
  Session().interstitialDismissHandler = nullptr;
  Log("TriggerInterstitialEvent", "data={0}", data ? "given" : "");
  if (Mediation::ShouldShowInterstitial()) return Session().strategy->ShouldShowInterstitial(data);
  platform::log::Info("TriggerInterstitialEvent: IAP purchased. No Interstitial would show");
  return false;
}

/// `final` runs after the interstitial, or at once when none is due or loaded.
void InterstitialThen(bool due, Mediation::Action final) {
  // `final` is stored before the ad is shown, so that a dismissal or a failed display finds it;
  // AdSession::EndInterstitial then runs it.
  if (due && Mediation::IsInterstitialAvailable()) {
    Session().interstitialDismissHandler = std::move(final);
    return Mediation::ShowInterstitial();
  }
  if (final) final();
  // Logged after `final` has run, and only when an interstitial was due but none was loaded.
  if (due) Error("TriggerInterstitialEvent", "No Interstitial to Show");
}

}  // namespace

std::string Mediation::Reward::ToString() const { return engine::Format("Reward({0}, {1})", label, amount); }

void Mediation::Register(engine::Registry& types) {
  // The names carry no values, so order alone ties each to its enumerator; put a new name at its
  // enumerator's place.
  types.Enum<AdType>("Mediation.AdType", {"Banner", "Interstitial", "Rewarded"});
  types.Enum<RewardType>("Mediation.RewardType", {"None",
                                                  "Offline",
                                                  "Gold",
                                                  "Speed",
                                                  "Power",
                                                  "GoldExtra",
                                                  "BulbKing",
                                                  "ShopDiamond",
                                                  "TimeTravel",
                                                  "CostReduce",
                                                  "Spin",
                                                  "LightBallDiamond",
                                                  "QuickUpgrade",
                                                  "UnlockSkin",
                                                  "UpgradeOffering",
                                                  "UnlockBuilding",
                                                  "LightBulbCapacity",
                                                  "LightBulbProduction",
                                                  "LightBulbSpeed",
                                                  "LightBulbSpecialChance",
                                                  "GiftBox",
                                                  "LevelUpRew"});
  types.Class<Mediation>("Mediation")
      .Property("IsRewardedAvailable", &IsRewardedAvailable)
      .Property("IsInterstitialAvailable", &IsInterstitialAvailable)
      .Property("IsAdShowing", &IsAdShowing)
      .Property("ShouldShowAds", &ShouldShowAds)
      .Property("WatchVideoCount", &WatchVideoCount, &SetWatchVideoCount)
      .Property("WatchInterstitialCount", &WatchInterstitialCount, &SetWatchInterstitialCount)
      .Method("RequestRewardedVideo", &RequestRewardedVideo)
      .Method("RequestInterstitial", &RequestInterstitial)
      .Method("ShowDebugger", &ShowDebugger);
}

void Mediation::Initialize(bool loadAdAfterInit) { Initialize(loadAdAfterInit, std::make_unique<MAX>()); }

void Mediation::Initialize(bool loadAdAfterInit, std::unique_ptr<IMediation> client) {
  // A later call keeps the first client: the new one is destroyed and its load flag ignored.
  if (Client()) return platform::log::Info("Mediation is already initialized");
  // Set before Start, as the client's ready callback leads to code that reads it.
  SetLoadAdAfterInit(loadAdAfterInit);
  Session().Start(std::move(client));
}

bool Mediation::SdkInitialized() { return Session().sdkInitialized; }

bool Mediation::LoadAdAfterInit() { return Session().loadAdAfterInit; }

void Mediation::SetLoadAdAfterInit(bool value) { Session().loadAdAfterInit = value; }

IMediation* Mediation::Client() { return Session().client.get(); }

void Mediation::ShowDebugger() {
  GamePopupController::Instance()->Show<MediationPopup>(true, {}, false, true);
}

bool Mediation::IsAdShowing() { return Session().isAdShowing; }

void Mediation::SetIsAdShowing(bool value) {
  Session().isAdShowing = value;
  // Only the end of an ad stamps the time, so while one is showing the stamp is still that of the
  // ad before.
  if (!value) Session().lastSeenAdTs = TimeUtils::CurrentSeconds();
}

double Mediation::LastSeenAdTs() { return Session().lastSeenAdTs; }

// Until a first ad has ended the stamp is 0, and this returns the whole of CurrentSeconds.
double Mediation::TimeSinceLastAd() { return TimeUtils::CurrentSeconds() - LastSeenAdTs(); }

bool Mediation::ShouldShowAds() { return !Store::ShouldNotShowAds(); }

// Before the SDK is ready the wish is only noted, and OnSdkInitialized loads the ads 5 seconds
// after it is called; once ready, they are requested at once.
void Mediation::RequestLoadAds() { SdkInitialized() ? LoadAllAds() : SetLoadAdAfterInit(true); }

void Mediation::LoadAllAds() {
  // Rewarded videos are requested whatever the player has bought, interstitials only while they
  // may be shown.
  RequestRewardedVideo(true);
  if (ShouldShowInterstitial()) RequestInterstitial();
}

bool Mediation::IsRewardedAvailable() { return Client() && Client()->IsRewardedAvailable(); }

void Mediation::RequestRewardedVideo(bool markTs) {
  // False is for retries, which belong to a request that is already being timed.
  if (markTs) Session().rewardedRequestTs = TimeUtils::CurrentSeconds();
  Ask(&IMediation::LoadRewarded);
}

void Mediation::HotSwitchRewardedID(const std::string& rewardedId) {
  platform::log::Info("HotSwitchRewardedID:" + rewardedId);
  Ask(&IMediation::HotSwitchRewardedID, rewardedId);
}

void Mediation::ShowRewardedVideo(RewardType type, Action onRewarded, Action onDismissed,
                                  EventParameters extras, bool skipRewardedAnalytics) {
  Log("ShowRewardedVideo", "type={0}", engine::EnumName(type));
  // Set up before the show, because the reports that follow go through this handler. It takes the
  // place of whatever an earlier video left there.
  Session().handler.Setup(type, std::move(onRewarded), std::move(onDismissed), std::move(extras),
                          skipRewardedAnalytics);
  if (ShowRewardedVideo(engine::EnumName(type))) return;
  Error("ShowRewardedVideo", "No rewarded available");
  // No report comes for a video that was not shown, so the handler is told here.
  Session().handler.OnDisplayFailed();
}

bool Mediation::ShowRewardedVideo(const std::string& placement) {
  // Nothing has changed at this point: no flag is set and no event raised, so the caller needs to
  // undo nothing.
  if (!IsRewardedAvailable()) return false;
  // Marked before OnAdShown is raised, so its listeners find IsAdShowing true; a dismissal or
  // failed display clears it again.
  SetIsAdShowing(true);
  OnAdShown.Raise(AdType::Rewarded);
  Client()->ShowRewarded(placement);
  return true;
}

void Mediation::ShowRewardedVideoIfAvailable(RewardType type, Action onComplete, Action onNotComplete) {
  // With no video loaded the player gets an alert and neither callback is used, whereas
  // ShowRewardedVideo would pass the failure to the handler.
  if (!IsRewardedAvailable()) return ShowNoAdsAlert();
  ShowRewardedVideo(type, std::move(onComplete), std::move(onNotComplete));
}

void Mediation::ShowNoAdsAlert() {
  const GlobalConfig& config = GlobalConfig::Instance();
  Utils::ShowSystemAlert(config.NoAdsTitle(), config.NoAdsMessage(), "OK");
}

int Mediation::WatchVideoCount() { return Preferences().GetInt(VideoCountKey); }

void Mediation::SetWatchVideoCount(int count) { Preferences().SetInt(VideoCountKey, count); }

double Mediation::RewardedLoadTime() { return Session().rewardedLoadTime; }

double Mediation::RewardedHitTime() { return Session().rewardedHitTime; }

bool Mediation::IsInterstitialAvailable() { return Client() && Client()->IsInterstitialAvailable(); }

void Mediation::RequestInterstitial() { Ask(&IMediation::LoadInterstitial); }

void Mediation::ShowInterstitial() {
  if (!IsInterstitialAvailable()) return Error("ShowInterstitial", "No Interstitial Available");
  SetIsAdShowing(true);
  OnAdShown.Raise(AdType::Interstitial);
  Client()->ShowInterstitial();
}

void Mediation::TriggerInterstitialEvent(Action final) {
  TriggerInterstitialEvent(nullptr, std::move(final));
}

void Mediation::TriggerInterstitialEvent(const IInterstitialEventData* data, Action final) {
  InterstitialThen(IsInterstitialDue(data), std::move(final));
}

void Mediation::ShowSpecialOfferOrTriggerInterstitial(Action final) {
  const bool due = IsInterstitialDue(nullptr);
  // The random value is drawn only when an interstitial is due. At 30 percent, a value of 0.25
  // makes 25 and brings the offer, while 0.31 makes 31 and leaves the interstitial.
  const bool offer = due && engine::random::Value() * 100 <= ShowSpecialOfferPercent();
  if (offer) {
    // The offer takes the interstitial's place, so the strategy is told as if a video had been
    // watched, which starts the interval anew.
    Session().strategy->OnRewardedBonus();
    TopPopupController::Instance()->ShowSpecialOfferPopup();
  }
  // After an offer, `final` runs as soon as the popup call returns, and does not wait in the
  // session.
  InterstitialThen(due && !offer, std::move(final));
}

float Mediation::ShowSpecialOfferPercent() {
  return static_cast<float>(GlobalConfig::Instance().SpecialOfferPopupPercent);
}

Mediation::IInterstitialStrategy& Mediation::ActiveInterstitialStrategy() { return *Session().strategy; }

void Mediation::SetActiveInterstitialStrategy(std::unique_ptr<IInterstitialStrategy> strategy) {
  // The old strategy goes, along with any time it kept. The new one must not be null, since the
  // session calls it unchecked.
  Session().strategy = std::move(strategy);
}

int Mediation::WatchInterstitialCount() { return Preferences().GetInt(InterstitialCountKey); }

void Mediation::SetWatchInterstitialCount(int count) { Preferences().SetInt(InterstitialCountKey, count); }

void Mediation::LoadBanner(BannerPosition position) {
  // Later calls do not ask the client again, so a position given then has no effect.
  if (!std::exchange(Session().bannerCreated, true)) Ask(&IMediation::LoadBanner, position);
}

void Mediation::HideBanner() { Ask(&IMediation::HideBanner); }

void Mediation::DestroyBanner() { Ask(&IMediation::DestroyBanner); }

// False also stands for no client and for no answer yet, so it does not prove that GDPR does not
// apply.
bool Mediation::GdprApplicable() { return Client() && Client()->IsGdprApplicable().value_or(false); }

void Mediation::GrantGdpr() {
  if (Client()) Client()->GrantGdpr();
}

void Mediation::RevokeGdpr() {
  if (Client()) Client()->RevokeGdpr();
}

void Mediation::OnGdprChanged() {
  platform::log::Info("Mediation.OnGdprChanged, cache ads if hadn't");
  // Only the first change loads ads; later ones return here, whatever the player chose.
  if (std::exchange(Session().preloaded, true)) return;
  platform::log::Info("GDPR Changed. Request all ads");
  LoadAllAds();
}
