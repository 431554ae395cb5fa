/*
 * Drives event sending against a fake publisher and checks which batches go out, to which host and
 * in what size. The fixture launches and flushes first, and only then wraps the HTTP answer in a
 * recorder, so that `batches` holds a test's own posts and none from the launch. Tests then track
 * events, set `trouble` to make posts fail, let simulated time pass, and compare the batches, the
 * stash, the log and what the publisher accepted.
 */
#include <utility>

#include "publisher_sdk/SdkTest.h"
#include "publisher_sdk/queue/EventManager.h"

namespace Tessaly::Sdk {
namespace {

using testing::ElementsAre;

class SenderTest : public SdkTest {
protected:
  SenderTest() {
    Launch(1);
    Flush();
    http->answer = [this, answer = http->answer](const Request& request) {
      // Eight is the length of the scheme with its slashes, so 100 events posted to the host whose
      // first label is main are noted as "main 100".
      batches.push_back(request.url.substr(8, request.url.find('.') - 8) + ' ' +
                        std::to_string(EventsIn(request.body).size()));
      return answer(request);
    };
    log.clear();
  }

  void Flush() {
    sdk->NetworkManager().EventManager()->Unpause();
    Run(0.6);
  }

  void FailOnce(const Response& response) {
    // The exchange leaves an empty answer behind: the next request of any kind meets the trouble,
    // and later ones go through as usual.
    trouble = [answer = Trouble(response)](const Request&) mutable { return std::exchange(answer, {}); };
  }

  static Response Refusal(const JsonValue::List& events) {
    JsonValue::List uuids;
    for (const JsonValue& event : events) uuids.push_back(event["event_uuid"]);
    return {422, {}, JsonValue(JsonValue::Map{{"detail", "no"}, {"event_uuids", uuids}}).ToJson()};
  }

  std::vector<std::string> batches;  ///< The host and size of each.
};

TEST_F(SenderTest, APassWaitsForItsIntervalThenSendsEveryChunkWithOneStashWrite) {
  Track(250);
  Run(14);
  EXPECT_TRUE(batches.empty());
  log.clear();
  Fail("batch");
  Run(2);
  EXPECT_THAT(batches, ElementsAre("main 100", "main 100", "main 50"));
  EXPECT_EQ(Logged("Writing event stash"), 1);
  EXPECT_EQ(Logged("OnTimeout. New send interval"), 1);
}

TEST_F(SenderTest, AFailureHalvesTheBatchAndTheOtherHalfNeverLeavesTheStash) {
  Track(100);
  FailOnce({502, {}, "<html>{oops</html>"});
  Flush();
  Run(5.5);
  EXPECT_THAT(batches, ElementsAre("main 100", "spare 50"));
  EXPECT_EQ(Stashed().size(), 50u);
  EXPECT_EQ(Logged("OnSuccessfulSend. New send interval: 15 seconds"), 1);

  Flush();
  EXPECT_EQ(batches.back(), "main 50");
  EXPECT_EQ(publisher.Accepted("custom").size(), 100u);
  // The first half was posted twice, and its failed post counts as one attempt.
  EXPECT_EQ(publisher.Accepted("custom").front()["attempt_number"].ToJson(), "1");
  EXPECT_TRUE(Stashed().empty());
}

TEST_F(SenderTest, AKillRightAfterAConfirmationKeepsWhatTheBatchLeftOutAndNothingItPosted) {
  Track(400);
  // Every chunk fails once, so that each is posted again in half.
  int failures = 4;
  trouble = [&](const Request& request) {
    // The kind of request is asked first, so that others do not use up the failures meant for the
    // four chunks.
    return FakePublisher::Asks(request, "batch") && failures-- > 0 ? Trouble(Response{502}) : Trouble();
  };
  Flush();
  for (int frame = 0; frame < 10 * 60 && publisher.Accepted("custom").empty(); ++frame) Step();
  const std::size_t accepted = publisher.Accepted("custom").size();
  ASSERT_GT(accepted, 0u);
  Construct();
  sdk->NetworkManager().Initialize();
  // With one half of 50 accepted, 350 must remain: the other half of that chunk and the 300 of the
  // other three.
  EXPECT_EQ(Stashed("custom").size(), 400 - accepted);
}

TEST_F(SenderTest, AnUnauthorisedPostIsRepeatedUnchanged) {
  Track(100);
  FailOnce({401});
  Flush();
  Run(5.5);
  EXPECT_THAT(batches, ElementsAre("main 100", "main 100"));
}

TEST_F(SenderTest, RefusedEventsAreDroppedAndTheRestIsPostedAgain) {
  Track(3);
  // The refusal quotes uuids out of the stash, so the events need a frame to get there.
  Step();
  FailOnce(Refusal({Stashed()[1]}));
  Flush();
  world.SetPaused(true);
  EXPECT_EQ(Stashed().size(), 2u);
  world.SetPaused(false);
  Run(5.5);
  EXPECT_THAT(batches, ElementsAre("main 3", "spare 2"));
}

TEST_F(SenderTest, AChunkThatIsWhollyRefusedIsDoneWith) {
  Track(3);
  Step();
  FailOnce(Refusal(Stashed()));
  Flush();
  Run(6);
  EXPECT_THAT(batches, ElementsAre("main 3"));
  EXPECT_TRUE(Stashed().empty());
}

TEST_F(SenderTest, TheIntervalStopsGrowingPastFiveMinutes) {
  Fail("batch");
  for (int pass = 0; pass < 12; ++pass) {
    Track(1);
    Flush();
  }
  EXPECT_EQ(Logged("New send interval: 45 seconds"), 1);
  // Steps of 30 from 45 reach 285 at the ninth failure, still under 300, and 315 at the tenth; the
  // eleventh and twelfth repeat it, which makes three.
  EXPECT_EQ(Logged("New send interval: 315 seconds"), 3);
}

TEST_F(SenderTest, AClockSetBackHoldsUpNeitherSendsNorHeartbeats) {
  platform.Time().ShiftWall(-86'400);
  Track(1);
  Run(16);
  EXPECT_EQ(publisher.Accepted("custom").size(), 1u);
  Run(45);
  EXPECT_EQ(publisher.Accepted("heart_beat").size(), 2u);
}

TEST_F(SenderTest, APurchaseGoesAtOnceAndOnlyTheFirstIsUnique) {
  for (int i = 0; i < 2; ++i) sdk->TrackPurchase("sku", "id", "", "", EventPlacementType::Main, "group");
  Run(0.6);
  EXPECT_EQ(publisher.Accepted("purchase").size(), 2u);
  ASSERT_EQ(publisher.Accepted("custom").size(), 1u);
  EXPECT_EQ(publisher.Accepted("custom")[0]["productID"].Text(), "id");
}

}  // namespace
}  // namespace Tessaly::Sdk
