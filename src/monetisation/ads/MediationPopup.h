#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

/// The makers' screen for loading and showing each kind of ad by hand.
class MediationPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnDismissed() override;

  void LoadInterstitial();
  void LoadRewarded();
  void SetLoading(bool& flag, bool loading, std::string newError);

  std::string error;
  bool interstitialLoading = false;
  bool rewardedLoading = false;
};

/// Marks the debug canvas's panel about ads.
class AdsConsole : public engine::Component {};
