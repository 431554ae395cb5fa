/*
 * Runs whole sessions, from the start through probe, config and events to a stop or the next run,
 * and checks what is sent and what is remembered. A test may launch several times to play
 * successive runs: preferences, stashed events and the list of sent requests carry over, so later
 * counts include earlier runs. Trouble set with `Fail` also lasts until it is replaced or cleared.
 */
#include "platform/Preferences.h"
#include "publisher_sdk/SdkTest.h"
#include "standins/analytics/AttributionSdk.h"

namespace Tessaly::Sdk {
namespace {

using SessionTest = SdkTest;

TEST_F(SessionTest, WithoutAddressesItIsReadyAtOnceAndNeverTouchesTheNetwork) {
  SetAddresses("", "");
  Launch(0);
  EXPECT_TRUE(sdk->IsInitialized());
  Run(70);
  EXPECT_TRUE(http->sent.empty());
  EXPECT_EQ(sdk->AppKnowledge().ConfigLoadType, ConfigLoadType::Default);
  // In 70 seconds one heartbeat comes at the start and one a minute later; both stay stashed with
  // no attempt counted.
  ASSERT_EQ(Stashed("heart_beat").size(), 2u);
  EXPECT_EQ(Stashed("heart_beat")[0]["attempt_number"].ToJson(), "0");
}

TEST_F(SessionTest, TheProbeIsLookedAtEveryFifthOfASecond) {
  // Online the probe's answer comes in the first frame; offline it ends after two passes a tenth apart.
  for (const auto& [offline, lookedAt] : {std::pair{false, 12}, {true, 24}}) {
    if (offline) Fail("test", {.error = "No connection"});
    Construct();
    sdk->Start(true, true, std::nullopt);
    int frames = 0;
    // The bound ends the loop when the SDK never gets ready; the upper check below then fails
    // instead of the test hanging.
    for (; !sdk->IsInitialized() && frames < 60; ++frames) Step();
    // A fifth of a second is 12 frames at 60 a second. The offline probe ends too late for the
    // look at frame 12 and is noticed at frame 24.
    EXPECT_GE(frames, lookedAt) << "offline " << offline;
    EXPECT_LE(frames, lookedAt + 3) << "offline " << offline;
  }
}

TEST_F(SessionTest, ARunBegunOfflineOnlyAnnouncesItselfAndTheNextRunSendsItsEvents) {
  Fail("test", {.error = "No connection"});
  Launch();
  ASSERT_TRUE(sdk->IsInitialized());
  // Kept for the comparisons below, since the second launch begins another session.
  const OptionalText localSession = sdk->AppKnowledge().SessionId;
  // The connection is back from here on, yet this run still holds its events.
  trouble = nullptr;
  Track(1);
  Run(30);
  ASSERT_EQ(Sent("/start").size(), 1u);
  EXPECT_EQ(JsonValue::Parse(Sent("/start")[0].body)["session_id"].Text(), localSession);
  EXPECT_TRUE(Sent("batch").empty());
  EXPECT_FALSE(sdk->AppKnowledge().TessalyId());

  Launch();
  const JsonValue event = publisher.Accepted("custom").at(0);
  EXPECT_EQ(event["session_id"].Text(), localSession);
  EXPECT_EQ(event["tsly_id"].Text(), "user1");
}

TEST_F(SessionTest, ABadStartAnswerIsTriedTenTimesAndLeavesNoId) {
  const platform::HttpHeaders date = {{"date", "Mon, 01 Jun 2026 10:00:07 GMT"}};
  // The first answer has the usual body and lacks only the date; the others lack a user id, a
  // session id, any JSON, and a success status.
  const Response answers[] = {{200, {}, publisher.session},
                              {200, date, R"({"tsly_id":"","node_id":"n","session_id":"s"})"},
                              {200, date, R"({"tsly_id":"u","node_id":"n"})"},
                              {200, date, "garbage"},
                              {401}};
  std::size_t attempts = 0;
  for (const Response& answer : answers) {
    Fail("/start", answer);
    Launch();
    EXPECT_TRUE(sdk->IsInitialized());
    // The sent requests add up over the runs, so the expected count goes 10, 20, up to 50. The
    // macro evaluates its argument once, which makes the += sound here.
    EXPECT_EQ(Sent("/start").size(), attempts += 10);
    EXPECT_FALSE(platform.preferences->Has("TessalySDK_TessalyId")) << answer.body;
  }
  EXPECT_TRUE(Sent("batch").empty());
}

TEST_F(SessionTest, TheFirstUserIdLastsAndIdsCannotSteerARequestElsewhere) {
  Launch();
  publisher.session = R"({"tsly_id":"user2","node_id":"//evil.test","session_id":"a&b#"})";
  Fail("main.test");
  Launch();
  EXPECT_EQ(sdk->AppKnowledge().TessalyId(), "user1");
  // Unescaped, the slashes could begin another host, the & another parameter and the # a fragment
  // that is never sent.
  EXPECT_EQ(Sent("batch").back().url, "https://spare.test/%2F%2Fevil.test/batch/events?session_id=a%26b%23");
  EXPECT_TRUE(Sent("//evil").empty());
}

TEST_F(SessionTest, WithOnlyOneAddressAFailedBatchIsRetriedThere) {
  SetAddresses("https://main.test/", "");
  Fail("batch");
  Launch();
  trouble = nullptr;
  Run(6);
  EXPECT_EQ(publisher.Accepted("heart_beat").size(), 1u);
}

TEST_F(SessionTest, EventsFromBeforeTheStartAndAfterAStopArriveOnce) {
  Construct();
  Track(1);
  sdk->Start(true, true, std::nullopt);
  Run(2);
  sdk->Stop();
  EXPECT_FALSE(sdk->IsInitialized());
  Track(1);
  // Longer than the 15 seconds between sends, so a pass still running after the stop would show.
  Run(20);
  EXPECT_EQ(publisher.Accepted("custom").size(), 1u);
  sdk->Restart();
  Run(2);
  EXPECT_EQ(publisher.Accepted("custom").size(), 2u);
  EXPECT_EQ(publisher.Accepted("install").size(), 1u);
}

TEST_F(SessionTest, OnlySpellsOfTwentySecondsAreReportedAsFocusEvents) {
  Launch(10);
  world.SetPaused(true);
  platform.Time().Advance(30);
  world.SetPaused(false);
  Run(1);
  // The 10 seconds in front are too short to report; the 30 away are the one event.
  ASSERT_EQ(publisher.Accepted("focus").size(), 1u);
  const JsonValue event = publisher.Accepted("focus")[0];
  EXPECT_EQ(event["reason"].Text(), "FocusIn");
  EXPECT_EQ(event["fg_time"].ToJson(), "30");
}

TEST_F(SessionTest, AttributionGoesIntoTheInstallAndIsRememberedForRunsThatGetNone) {
  standins::AttributionSdk::conversionData = R"({"af_ad":"poster","af_ad_id":7})";
  Launch();
  EXPECT_EQ(publisher.Accepted("install").at(0)["af_ad"].Text(), "poster");

  standins::AttributionSdk::conversionData.clear();
  Fail("config_info");
  // Stops just short of the 20 seconds for which the config request is held back for attribution.
  Launch(19);
  EXPECT_FALSE(sdk->ConfigLoaded());
  Run(2);
  // Index 1 is this run's request, after the first run's. The ad comes from memory; the ad id,
  // given as a number, and the campaign, never given, are empty.
  EXPECT_THAT(Sent("/config?").at(1).url, testing::EndsWith("&af_ad=poster&af_ad_id=&campaign="));

  trouble = nullptr;
  Construct();
  Run(1);
  sdk->Start(true, true, std::nullopt);
  Run(1);
  EXPECT_TRUE(sdk->ConfigLoaded()) << "The device layer does not wait for attribution";
}

}  // namespace
}  // namespace Tessaly::Sdk
