/*
 * Feeds plugin messages and callbacks to the two ad listeners and records in one list which events
 * they raise.
 */
#include "monetisation/ads/AdPluginListeners.h"

#include <array>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Being an engine::Object lets the fixture pass itself as the subscriber.
class AdPluginListenersTest : public EngineTest, public engine::Object {
protected:
  std::vector<std::string> heard;
};

TEST_F(AdPluginListenersTest, EachPluginMessageRaisesItsOwnEventAndStrangersNone) {
  auto& listener = *Spawn("AppLovinListener: {}").Get<AppLovinListener>();
  listener.OnHiddenRewarded.Subscribe(this, [this] { heard.push_back("hidden"); });
  listener.OnUserClosedEarly.Subscribe(this, [this] { heard.push_back("closed early"); });
  listener.OnLoadedInter.Subscribe(this, [this] { heard.push_back("loaded"); });
  for (const char* message : {"USERCLOSEDEARLY", "HIDDENREWARDED", "hiddenrewarded", "LOADED", ""})
    listener.OnMessage(message);
  // The order is that of the messages, not of the subscriptions. Matching is exact: lower case,
  // LOADED and the empty string raise nothing here.
  EXPECT_THAT(heard, ElementsAre("closed early", "hidden"));
}

TEST_F(AdPluginListenersTest, TheVideoCallbacksAreReachedByTheirPluginNames) {
  auto& handler = *Spawn("TzEventHandler: {}").Get<TzEventHandler>();
  handler.RewardedVideoAdShouldReward.Subscribe(this,
                                                [this](const std::string& text) { heard.push_back(text); });
  handler.RewardedVideoAdDidLoad.Subscribe(this, [this](const std::string&) { heard.push_back("load"); });
  // Looked up by name at run time, where the callback starts with a small letter and the event
  // with a capital.
  engine::TypeOf<TzEventHandler>()
      .FindMember("rewardedVideoAdShouldReward")
      ->Call(&handler, std::array{engine::Value(std::string("10 gems"))});
  EXPECT_THAT(heard, ElementsAre("10 gems"));
}

}  // namespace
