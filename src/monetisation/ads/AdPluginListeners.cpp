/*
 * Makes two scene components callable by name through the reflection registry and turns a call
 * into an event. AppLovinListener has one method, whose text is looked up in a table to pick an
 * event that carries nothing. TzEventHandler has a method for each notice, all made from the
 * Receive template, which is given the member event to raise and passes the text along.
 */
#include "monetisation/ads/AdPluginListeners.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/reflection/Registry.h"

void AppLovinListener::Register(engine::Registry& types) {
  types.Class<AppLovinListener, engine::Component>("AppLovinListener")
      .Method("OnMessage", &AppLovinListener::OnMessage);
}

void AppLovinListener::OnMessage(const std::string& message) {
  // The table is built in each call because it points at this component's own events. Keep its
  // size equal to the entries: a surplus slot would hold an empty name and a null pointer, which
  // an empty message would match.
  const std::array<std::pair<std::string_view, engine::Event<>*>, 10> events{{
      {"LOADEDINTER", &OnLoadedInter},
      {"LOADINTERFAILED", &OnLoadInterFailed},
      {"DISPLAYEDINTER", &OnDisplayedInter},
      {"HIDDENINTER", &OnHiddenInter},
      {"LOADEDREWARDED", &OnLoadedRewarded},
      {"LOADREWARDEDFAILED", &OnLoadRewardedFailed},
      {"DISPLAYEDREWARDED", &OnDisplayedRewarded},
      {"HIDDENREWARDED", &OnHiddenRewarded},
      {"USERCLOSEDEARLY", &OnUserClosedEarly},
      {"REWARDAPPROVEDINFO", &OnRewardApprovedInfo},
  }};
  for (const auto& [name, event] : events) {
    // The match is exact, capitals included: "HIDDENINTER" raises OnHiddenInter, while
    // "HiddenInter" runs through the table and raises nothing.
    if (name == message) return event->Raise();
  }
}

namespace {

using Handler = TzEventHandler;

/// The plugin's receiver of one notice: it passes the text on.
template <Handler::Notice Handler::*notice>
constexpr auto Receive = [](Handler& handler, const std::string& text) { (handler.*notice).Raise(text); };

}  // namespace

void TzEventHandler::Register(engine::Registry& types) {
  // The quoted names are what a caller looks up at run time, so renaming a member event must leave
  // them as they are.
  types.Class<Handler, engine::Component>("TzEventHandler")
      .Method("rewardedVideoAdDidLoad", Receive<&Handler::RewardedVideoAdDidLoad>)
      .Method("rewardedVideoAdDidFailToLoadWithError",
              Receive<&Handler::RewardedVideoAdDidFailToLoadWithError>)
      .Method("rewardedVideoAdDidFailToPlayWithError",
              Receive<&Handler::RewardedVideoAdDidFailToPlayWithError>)
      .Method("rewardedVideoAdWillAppear", Receive<&Handler::RewardedVideoAdWillAppear>)
      .Method("rewardedVideoAdDidAppear", Receive<&Handler::RewardedVideoAdDidAppear>)
      .Method("rewardedVideoAdWillDisappear", Receive<&Handler::RewardedVideoAdWillDisappear>)
      .Method("rewardedVideoAdDidDisappear", Receive<&Handler::RewardedVideoAdDidDisappear>)
      .Method("rewardedVideoAdDidCompletePlaying", Receive<&Handler::RewardedVideoAdDidCompletePlaying>)
      .Method("rewardedVideoAdDidClicked", Receive<&Handler::RewardedVideoAdDidClicked>)
      .Method("rewardedVideoAdWillLeaveApplication", Receive<&Handler::RewardedVideoAdWillLeaveApplication>)
      .Method("rewardedVideoAdShouldReward", Receive<&Handler::RewardedVideoAdShouldReward>);
}
