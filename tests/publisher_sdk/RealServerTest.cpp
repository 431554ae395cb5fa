/*
 * Runs the SDK through curl against loopback servers, which answer with FakePublisher or misbehave
 * on purpose. The tests step the game frame by frame and then compare what the servers received
 * with what the SDK logged, stashed or still owes. Handlers capture the test's locals by
 * reference, so what they use is declared before the server.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "platform/CurlHttp.h"
#include "platform/Random.h"
#include "publisher_sdk/SdkTest.h"
#include "support/LoopbackServer.h"

namespace Tessaly::Sdk {
namespace {

using namespace std::chrono_literals;

/// The SDK on real sockets. Game time stands still while an answer is awaited.
class RealServerTest : public SdkTest {
protected:
  // The base class sets up a fake client; replacing it here means that these tests look at the
  // server's record of requests instead of Sent.
  RealServerTest() { DropConnections(); }

  void DropConnections() { platform.http = std::make_unique<platform::CurlHttp>(); }

  // Waits for the client to be idle before each step, so a slow answer costs no game time. Two
  // seconds are 120 steps.
  void Play(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      ASSERT_TRUE(support::PollUntil([this] { return !platform.http->Busy(); }));
      Step();
    }
  }

  static std::string Header(const Request& request, const std::string& name) {
    // Borrows the header lookup of Response by wrapping the request's headers in one.
    return Response{.headers = request.headers}.Header(name).value_or("none");
  }

  const std::string token = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
};

TEST_F(RealServerTest, AHealthyRunStartsFetchesItsConfigurationAndSendsItsEvents) {
  support::LoopbackServer server([this](const Request& request) { return publisher.Answer(request); });
  SetAddresses(server.Url("/api/"), "");
  Launch(0);
  Play(62);

  std::vector<std::string> calls;
  for (const Request& request : server.Requests()) {
    // Cuts the address at its first '&'; without one, find gives npos and substr keeps the whole
    // address.
    calls.push_back(request.method + ' ' + request.url.substr(0, request.url.find('&')));
    // The call has just been added, so a size of 1 means the first request, which carries no
    // token.
    EXPECT_EQ(Header(request, "token"), calls.size() == 1 ? "none" : token);
    if (calls.size() == 1) continue;
    EXPECT_EQ(Header(request, "Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(Header(request, "sdk_version"), "TessalySDK_1.0.10");
    EXPECT_EQ(Header(request, "user-agent"), "TessalySDK_1.0.10");
  }
  const std::string batch = "POST /api/node1/batch/events?session_id=session1";
  EXPECT_THAT(calls, testing::UnorderedElementsAre(
                         "GET /api/", "POST /api/start", "GET /config_info?bundle_id=com.fennick.harrowby",
                         "GET /api/node/node1/config?app_id=harrowby", batch, batch, batch));
  // Relies on the start call being the second to arrive.
  EXPECT_EQ(KeysOf(JsonValue::Parse(server.Requests().at(1).body)),
            "device_name platform store bundle_id bundle_version appsflyer_id idfa idfv app_id "
            "device_language unity_id");
  // Comes from the Date header of the publisher's start answer, not from the game's clock.
  EXPECT_EQ(RoundTripText(sdk->StartServerTime), "2026-06-01T10:00:07.0000000Z");

  EXPECT_EQ(publisher.Accepted("install").size(), 1u);
  EXPECT_EQ(publisher.Accepted("config").at(0)["calver"].Text(), "2026.6");
  EXPECT_EQ(KeysOf(publisher.Accepted("heart_beat").at(1)),
            "event_name event_uuid generated_at tsly_id session_id appsflyer_id bundle_id level_number "
            "platform attempt_number sent_at");
  EXPECT_TRUE(Stashed().empty());
  EXPECT_EQ(Logged(token), 0);
}

TEST_F(RealServerTest, TheTokenDoesNotFollowARedirectToAnotherHost) {
  support::LoopbackServer stranger([this](const Request& request) { return publisher.Answer(request); });
  support::LoopbackServer server([&](const Request& request) {
    // A 307 asks the client to repeat the same method and body at the new address. The second
    // server's different port makes it another host here.
    return Response{307, {{"Location", stranger.Url(request.url)}}};
  });
  SetAddresses(server.Url(), "");
  Launch(0);
  Play(2);
  // The first request never carries a token, so it takes at least two for the check below to prove
  // anything.
  ASSERT_GT(stranger.Requests().size(), 1u);
  for (const Request& request : stranger.Requests()) EXPECT_EQ(Header(request, "token"), "none");
}

TEST_F(RealServerTest, SilentServersLeaveTheRunOfflineAfterFourProbes) {
  std::atomic<bool> silent = true;
  support::LoopbackServer server([&](const Request&) {
    // Holds the answer back until the flag changes, so the SDK has to give up by itself.
    silent.wait(true);
    return Response{200};
  });
  SetAddresses(server.Url("/main"), server.Url("/spare"));
  Launch(0);
  while (!sdk->IsInitialized() && !HasFailure()) Play(1.0 / 60);
  EXPECT_FALSE(sdk->AppKnowledge().NodeId);
  EXPECT_EQ(Logged(server.Url("/main/")), 2);
  EXPECT_EQ(Logged(server.Url("/spare/")), 2);
  // Releases the waiting handlers; otherwise they would still be blocked when the server is
  // destroyed.
  silent = false;
  silent.notify_all();
}

TEST_F(RealServerTest, EveryStashedEventArrivesDespiteAnErraticServerAndSuddenDeaths) {
  std::atomic<bool> erratic = true;
  std::atomic<unsigned> served = 0;
  support::LoopbackServer server([&](const Request& request) {
    // The request's number seeds the choice, so the nth request draws the same trouble in each
    // run. Once erratic is off, -1 leads to the healthy answer.
    switch (erratic ? platform::Random(++served).Range(0, 12) : -1) {
      case 0: return Response{500};
      case 1: return Response{401};
      case 2: return Response{400, {}, "{\"event_uuids\":\xff"};
      // Here and in the next case the publisher takes the events before the client hears of a
      // failure, so the same event may be posted again.
      case 3: return publisher.Answer(request), Response{504};
      case 4: return publisher.Answer(request), Response{200, {}, "\x01garbage"};
      case 5: return std::this_thread::sleep_for(2100ms), Response{503};
      default: return publisher.Answer(request);
    }
  });

  platform::Random chance(8);
  std::set<OptionalText> owed;
  for (int life = 0; life < 12; ++life) {
    const std::string nobody = "http://127.0.0.1:1";
    // A draw of 0 gives the address without a test server, so a life may have one address, both or
    // neither.
    SetAddresses(chance.Range(0, 4) ? server.Url() : nobody, chance.Range(0, 4) ? server.Url() : nobody);
    Launch(0);
    for (int frames = chance.Range(10, 1500); frames > 0; --frames) {
      if (chance.Range(0, 200) == 0) Track(chance.Range(1, 80));
      Step();
      if (platform.http->Busy()) std::this_thread::sleep_for(2ms);
      // Reads the stash each hundred frames and on the last one: a life of 250 frames is read with
      // 201, 101 and 1 left.
      if (frames % 100 != 1) continue;
      for (const JsonValue& event : Stashed()) owed.insert(event["event_uuid"].Text());
    }
    // The client goes while the SDK still exists, perhaps with requests under way, as in a sudden
    // death.
    DropConnections();
  }
  // Makes sure that enough events were seen in the stash for the final check to mean something.
  EXPECT_GT(owed.size(), 300u);

  erratic = false;
  SetAddresses(server.Url(), "");
  Launch(0);
  Play(40);
  // The publisher's list covers all the lives, so an event that arrived long ago also settles its
  // debt.
  for (const JsonValue& event : publisher.Accepted()) owed.erase(event["event_uuid"].Text());
  EXPECT_THAT(owed, testing::IsEmpty());
  EXPECT_TRUE(Stashed().empty());
}

}  // namespace
}  // namespace Tessaly::Sdk
