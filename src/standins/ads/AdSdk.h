#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace standins {

/// Stands in for the ad-mediation SDK. It needs no network: every ad is the game's own AdCard. It
/// reports on the main thread, never inside the call that asks, and accepts loads before it is initialised.
class AdSdk {
public:
  using Unit = const std::string&;

  struct AdInfo {
    std::string adUnit;
    std::string placement;
    std::string network;
  };

  /// The ads of one format that fill the screen.
  class FullScreenAds {
  public:
    static constexpr int NotReady = -24;  ///< The code of a show without a load.

    explicit FullScreenAds(bool rewarded) : rewarded(rewarded) {}

    void Load(Unit unit);
    bool IsReady(Unit unit) const { return unit == readyUnit && !unit.empty(); }
    void Show(Unit unit, const std::string& placement = {});

    engine::Event<Unit> OnLoaded;
    engine::Event<Unit, int> OnLoadFailed;
    engine::Event<Unit, int> OnDisplayFailed;
    engine::Event<Unit, const AdInfo&> OnDisplayed;
    engine::Event<Unit, const AdInfo&> OnClicked;
    engine::Event<Unit, const std::string&, int> OnReceivedReward;  ///< With its label and amount.
    engine::Event<Unit> OnHidden;

  private:
    void Close(Unit unit, bool watched);

    bool rewarded;
    std::string readyUnit;
  };

  /// There is no banner to show; the calls are only logged.
  struct Banners {
    void Create(Unit unit, int position) const;
    void Show(Unit unit) const;
    void Hide(Unit unit) const;
    void Destroy(Unit unit) const;

    engine::Event<Unit> OnLoaded;
    engine::Event<Unit, int> OnLoadFailed;
    engine::Event<Unit> OnExpanded;
    engine::Event<Unit> OnCollapsed;
    engine::Event<Unit, const AdInfo&> OnClicked;
  };

  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

  static void Register(engine::Registry& types);
  static AdSdk& Instance();

  void SetSdkKey(const std::string& key);
  void Initialize();
  void ShowMediationDebugger() const;

  engine::Event<ConsentDialogState> OnInitialized;
  FullScreenAds interstitials{false};
  FullScreenAds rewardedAds{true};
  Banners banners;
  bool hasUserConsent = false;

  // Real networks do these things, so tests can ask for them.
  static inline bool hideBeforeReward = false;
  static inline int loadError = 0;  ///< Unless 0, every load fails with this code.
};

}  // namespace standins
