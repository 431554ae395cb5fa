#include "monetisation/ads/Mediation.h"

#include <gmock/gmock.h>

#include "analytics/hub/Analytics.h"
#include "core/config/GlobalConfig.h"
#include "engine/scene/Time.h"
#include "monetisation/ads/IMediation.h"
#include "standins/ads/AdCard.h"
#include "standins/ads/AdSdk.h"
#include "support/EngineTest.h"

namespace {

using standins::AdCard;
using standins::AdSdk;
using testing::ElementsAre;

/// The facade, the real client and the SDK's stand-in together.
class MediationTest : public EngineTest {
protected:
  // The short run lets the first video load, so a test can show one straight away.
  MediationTest() {
    Spawn("MainThreadExecutor: {}");
    Mediation::Initialize(false);
    Mediation::HotSwitchRewardedID("unit{0}");
    Run(0.2);
  }

  void ShowVideo() {
    Mediation::ShowRewardedVideo(
        Mediation::RewardType::Offline, [this] { heard.push_back("reward"); },
        [this] { heard.push_back("dismissed"); });
  }
  // The margin leaves time for the closing callbacks after the video's last moment.
  void WatchToTheEnd() { Run(AdCard::Length + 0.3); }

  std::vector<std::string> heard;
};

TEST_F(MediationTest, AWatchedVideoHoldsGameTimeThenPaysBeforeItsDismissal) {
  ShowVideo();
  const double started = engine::Time::Now();
  Run(AdCard::Length - 0.1);
  // Game time stands still although the run has nearly covered the video's length.
  EXPECT_EQ(engine::Time::Now(), started);
  EXPECT_TRUE(Mediation::IsAdShowing() && !Mediation::IsRewardedAvailable() && heard.empty());

  Run(0.4);
  EXPECT_THAT(heard, ElementsAre("reward", "dismissed"));
  EXPECT_GT(engine::Time::Now(), started);
  EXPECT_TRUE(!Mediation::IsAdShowing() && Mediation::IsRewardedAvailable());
  EXPECT_EQ(Mediation::WatchVideoCount(), 1);
}

TEST_F(MediationTest, TheCountOfWatchedVideosReportsItsMilestones) {
  Analytics::Initialize(false, {});
  Run(3);
  struct Row {
    int count;
    std::vector<std::string> events;
  };
  const std::vector<Row> rows{
      {5, {"rewarded_5"}}, {10, {"rewarded_10", "rv10_d0"}}, {25, {}}, {30, {"rv30", "rv30_d0"}}};
  for (const auto& [count, events] : rows) {
    // One below the milestone, so that the video watched next reaches it.
    Mediation::SetWatchVideoCount(count - 1);
    log.clear();
    ShowVideo();
    WatchToTheEnd();
    std::vector<std::string> reached;
    for (const std::string& line : log) {
      const auto start = line.find("Sdk] ");
      if (start == line.npos) continue;
      // The name sits between the first bracket after the tag and the next comma or bracket.
      const auto open = line.find('(', start);
      const std::string name = line.substr(open + 1, line.find_first_of(",)", open) - open - 1);
      if (name.starts_with("rv") || name == "rewarded_" + std::to_string(count)) reached.push_back(name);
    }
    std::vector<std::string> expected;
    // Each event is expected once per log line that carries it: four lines, or three for names
    // ending in _d0. A count of 10 thus gives 4 + 3 = 7 entries, and 25 gives none.
    for (const std::string& event : events)
      expected.insert(expected.end(), event.ends_with("_d0") ? 3 : 4, event);
    EXPECT_THAT(reached, testing::UnorderedElementsAreArray(expected)) << count;
  }
}

TEST_F(MediationTest, ARewardNoticeAfterTheDismissalStillPaysOnce) {
  AdSdk::hideBeforeReward = true;
  ShowVideo();
  WatchToTheEnd();
  // A second notice for the same video must not pay again.
  Mediation::Client()->OnRewardedAdReceivedRewardEvent.Raise("unit", {});
  EXPECT_THAT(heard, ElementsAre("dismissed", "reward"));
}

TEST_F(MediationTest, AnEarlyCloseOrAMissingVideoDismissesWithoutPaying) {
  ShowVideo();
  Run(1);
  engine::TypeOf<AdCard>().FindMember("Close")->Get(world.Find<AdCard>());
  // Set before the next load, so the second ShowVideo finds nothing to show and dismisses at once.
  AdSdk::loadError = 7;
  WatchToTheEnd();
  ShowVideo();
  EXPECT_THAT(heard, ElementsAre("dismissed", "dismissed"));
  EXPECT_FALSE(Mediation::IsAdShowing());
}

TEST_F(MediationTest, ARewardThatStartsTheNextVideoDoesNotMixUpTheirCallbacks) {
  Mediation::VideoHandler handler;
  const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
  // Setup runs inside the first reward and replaces the handler's callbacks, yet the first
  // dismissal must still reach its own. startNext leaves no note, so the list begins with that
  // dismissal.
  const auto startNext = [&] {
    handler.Setup(Mediation::RewardType::Spin, note("reward 2"), note("dismissed 2"), {}, false);
  };
  handler.Setup(Mediation::RewardType::Gold, startNext, note("dismissed 1"), {}, false);
  for (int video = 0; video < 2; ++video) {
    handler.OnRewarded();
    handler.OnDismissed();
  }
  EXPECT_THAT(heard, ElementsAre("dismissed 1", "reward 2", "dismissed 2"));
}

TEST_F(MediationTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  AdSdk::loadError = 204;
  Mediation::RequestRewardedVideo(true);
  Run(155);
  EXPECT_EQ(Logged("video in 3 seconds"), 1);
  EXPECT_EQ(Logged("video in 15 seconds"), 4);

  AdSdk::loadError = 0;
  // Longer than the 15 second wait, so the pending retry runs and succeeds. The next failure then
  // starts again from 1 second, giving that line its second entry.
  Run(16);
  AdSdk::loadError = 204;
  Mediation::RequestRewardedVideo(true);
  Run(0.5);
  EXPECT_EQ(Logged("video in 1 seconds"), 2);
}

TEST_F(MediationTest, AnInterstitialIsDueOnlyAfterFiveMinutesWithoutAnyAd) {
  GlobalConfig::Instance().SpecialOfferPopupPercent = -1;
  Mediation::RequestInterstitial();
  int finished = 0;
  const auto shownAfter = [&](double seconds) {
    platform.Time().Advance(seconds);
    Step(5);
    Mediation::ShowSpecialOfferOrTriggerInterstitial([&] { ++finished; });
    return Mediation::IsAdShowing();
  };

  EXPECT_FALSE(shownAfter(290));
  ShowVideo();
  WatchToTheEnd();
  // 580 seconds have passed since the start, but the rewarded video restarted the wait. Eleven
  // more bring it past 300.
  EXPECT_FALSE(shownAfter(290));
  EXPECT_TRUE(shownAfter(11));
  // While the interstitial is up its callback is held back; the refused calls finished
  // immediately.
  EXPECT_EQ(finished, 2);
  WatchToTheEnd();
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(shownAfter(1));
}

}  // namespace
