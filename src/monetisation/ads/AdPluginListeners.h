#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Relays the messages that a native ad plugin sends to the scene, one event for each. The game's own client
/// listens to its SDK directly, so nothing subscribes here; a plugin that speaks this way can be tried
/// without touching the client.
class AppLovinListener : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// "LOADEDINTER" and its like; any other message is dropped.
  void OnMessage(const std::string& message);

  engine::Event<> OnLoadedInter;
  engine::Event<> OnLoadInterFailed;
  engine::Event<> OnDisplayedInter;
  engine::Event<> OnHiddenInter;
  engine::Event<> OnLoadedRewarded;
  engine::Event<> OnLoadRewardedFailed;
  engine::Event<> OnDisplayedRewarded;
  engine::Event<> OnHiddenRewarded;
  engine::Event<> OnUserClosedEarly;
  engine::Event<> OnRewardApprovedInfo;
};

/// The rewarded-video callbacks of a native ad plugin, each raised with the text that came with it. The
/// plugin calls them by their lower-camel-case names. Nothing subscribes.
class TzEventHandler : public engine::Component {
public:
  using Notice = engine::Event<const std::string&>;

  static void Register(engine::Registry& types);

  Notice RewardedVideoAdDidLoad;
  Notice RewardedVideoAdDidFailToLoadWithError;
  Notice RewardedVideoAdDidFailToPlayWithError;
  Notice RewardedVideoAdWillAppear;
  Notice RewardedVideoAdDidAppear;
  Notice RewardedVideoAdWillDisappear;
  Notice RewardedVideoAdDidDisappear;
  Notice RewardedVideoAdDidCompletePlaying;
  Notice RewardedVideoAdDidClicked;
  Notice RewardedVideoAdWillLeaveApplication;
  Notice RewardedVideoAdShouldReward;
};
