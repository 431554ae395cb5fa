#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/logging/EventParameters.h"
#include "economy/offers/VideoPurpose.h"
#include "engine/scene/Event.h"

class IMediation;

/// The facade through which the whole game uses advertising. Times are device seconds since 1970.
class Mediation {
public:
  using Action = std::function<void()>;

  enum class AdType { Banner, Interstitial, Rewarded };
  using RewardType = VideoPurpose;
  enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
  enum class InterstitialEvent { None, GameEnd, GameReplay, Back };

  struct Reward {
    std::string label;
    int amount = 0;

    std::string ToString() const;
  };

  /// One showing of a rewarded video. It pays once both the reward notice and the dismissal have
  /// arrived, in either order.
  class VideoHandler {
  public:
    explicit VideoHandler(RewardType type = RewardType::None, Action onRewarded = {}, Action onDismissed = {},
                          EventParameters extra = {}, bool skipCompleteAnalytics = false);

    void Setup(RewardType type, Action onRewarded, Action onDismissed, EventParameters extra,
               bool skipCompleteAnalytics);
    void Reset() { *this = VideoHandler(); }
    void OnRewarded();
    void OnDismissed();
    void OnDisplayFailed();

    RewardType Type() const { return type; }
    const EventParameters& ExtraParams() const { return extraParams; }
    bool SkipRewardedAnalytics() const { return skipRewardedAnalytics; }

  private:
    void CheckReward();

    RewardType type;
    Action onRewardedCallback;
    Action onDismissedCallback;
    EventParameters extraParams;
    bool skipRewardedAnalytics;
    bool rewarded = false;
    bool dismissed = false;
  };

  struct IInterstitialEventData {};

  /// Decides when an interstitial is due.
  class IInterstitialStrategy {
  public:
    virtual ~IInterstitialStrategy() = default;
    virtual bool ShouldShowInterstitial(const IInterstitialEventData* data) = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnRewardedBonus() = 0;
  };
  class InterstitialStrategyInterval;

  static constexpr bool SupportBanner = false;
  static constexpr bool SupportInterstitial = true;

  static void Register(engine::Registry& types);

  /// Once a process. Without a `client` it makes the game's own.
  static void Initialize(bool loadAdAfterInit);
  static void Initialize(bool loadAdAfterInit, std::unique_ptr<IMediation> client);
  static bool SdkInitialized();
  static bool LoadAdAfterInit();
  static void SetLoadAdAfterInit(bool value);
  /// None before Initialize.
  static IMediation* Client();
  static void ShowDebugger();

  static inline engine::Event<AdType> OnAdShown;
  /// Also when the ad failed to display; before the caller's own callbacks.
  static inline engine::Event<AdType> OnAdDismissed;
  static bool IsAdShowing();
  static void SetIsAdShowing(bool value);
  static double LastSeenAdTs();
  static double TimeSinceLastAd();
  static bool ShouldShowAds();

  static void RequestLoadAds();
  static void LoadAllAds();

  // Rewarded videos. The callbacks may run after a scene change: capture handles, not pointers.

  static bool IsRewardedAvailable();
  static void RequestRewardedVideo(bool markTs);
  static void HotSwitchRewardedID(const std::string& rewardedId);
  /// `onDismissed` always runs, at once when there is no video. `onRewarded` runs at most once.
  static void ShowRewardedVideo(RewardType type, Action onRewarded, Action onDismissed = {},
                                EventParameters extras = {}, bool skipRewardedAnalytics = false);
  static bool ShowRewardedVideo(const std::string& placement);
  /// Without a video it shows the "no ads" alert, and neither callback runs.
  static void ShowRewardedVideoIfAvailable(RewardType type, Action onComplete, Action onNotComplete = {});
  static void ShowNoAdsAlert();
  static int WatchVideoCount();
  static void SetWatchVideoCount(int count);
  static double RewardedLoadTime();
  static double RewardedHitTime();

  // Interstitials

  static bool IsInterstitialAvailable();
  static bool ShouldShowInterstitial() { return SupportInterstitial && ShouldShowAds(); }
  static void RequestInterstitial();
  static void ShowInterstitial();
  /// Shows an interstitial if one is due. `final` always runs: afterwards, or at once.
  static void TriggerInterstitialEvent(Action final);
  static void TriggerInterstitialEvent(const IInterstitialEventData* data, Action final);
  /// The same, but now and then it offers to remove the ads instead.
  static void ShowSpecialOfferOrTriggerInterstitial(Action final = {});
  static float ShowSpecialOfferPercent();
  static IInterstitialStrategy& ActiveInterstitialStrategy();
  static void SetActiveInterstitialStrategy(std::unique_ptr<IInterstitialStrategy> strategy);
  static int WatchInterstitialCount();
  static void SetWatchInterstitialCount(int count);

  // Banners, which this game does not show

  static bool ShouldShowBanner() { return SupportBanner; }
  static void LoadBanner(BannerPosition position);
  static void ShowBanner(BannerPosition /*position*/) {}
  static void HideBanner();
  static void DestroyBanner();

  // Consent

  static bool GdprApplicable();
  static void GrantGdpr();
  static void RevokeGdpr();
  static void OnGdprChanged();
};
