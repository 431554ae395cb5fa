/*
 * Sends messages and a named callback to the native ad listeners and compares the events they
 * raise with an expected list.
 */
#include "monetisation/ads/NativeAdListeners.h"

#include <array>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// The engine::Object base is what allows this to be given to Subscribe.
class NativeAdListenersTest : public EngineTest, public engine::Object {
protected:
  std::vector<std::string> heard;
};

TEST_F(NativeAdListenersTest, EachPluginMessageRaisesItsOwnEventAndStrangersNone) {
  auto& listener = *Spawn("NativeAdListener: {}").Get<NativeAdListener>();
  listener.OnHiddenRewarded.Subscribe(this, [this] { heard.push_back("hidden"); });
  listener.OnUserClosedEarly.Subscribe(this, [this] { heard.push_back("closed early"); });
  listener.OnLoadedInter.Subscribe(this, [this] { heard.push_back("loaded"); });
  for (const char* message : {"USERCLOSEDEARLY", "HIDDENREWARDED", "hiddenrewarded", "LOADED", ""})
    listener.OnMessage(message);
  // Five messages yield two entries, in the order sent. The lower-case copy shows that case
  // matters, and LOADED does not raise OnLoadedInter.
  EXPECT_THAT(heard, ElementsAre("closed early", "hidden"));
}

TEST_F(NativeAdListenersTest, TheVideoCallbacksAreReachedByTheirPluginNames) {
  auto& handler = *Spawn("RewardedVideoEventHandler: {}").Get<RewardedVideoEventHandler>();
  handler.RewardedVideoAdShouldReward.Subscribe(this,
                                                [this](const std::string& text) { heard.push_back(text); });
  handler.RewardedVideoAdDidLoad.Subscribe(this, [this](const std::string&) { heard.push_back("load"); });
  // The call goes through the type's member table, as a caller knowing only the name would make
  // it. The text must arrive unchanged and the load event stay silent.
  engine::TypeOf<RewardedVideoEventHandler>()
      .FindMember("rewardedVideoAdShouldReward")
      ->Call(&handler, std::array{engine::Value(std::string("10 gems"))});
  EXPECT_THAT(heard, ElementsAre("10 gems"));
}

}  // namespace
