/*
 * Runs the launch scene against services that are absent, refusing, silent or answering, and
 * checks when the player reaches the city. Launch loads the scene and plays half a second; after
 * that a test plays on with Step or Run on the game's clock, or with Eventually when a real socket
 * has to answer. Preferences and files are set up before Launch, for the scene to find them as it
 * starts.
 */
#include <fstream>

#include "core/device/Utils.h"
#include "core/launch/Bootstrap.h"
#include "core/launch/GdprPopup.h"
#include "core/launch/Geolocation.h"
#include "core/launch/UpdatePopup.h"
#include "core/profile/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Input.h"
#include "monetisation/ads/Mediation.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"
#include "support/LoopbackServer.h"

namespace {

using platform::HttpRequest;
using platform::HttpResponse;

/// The real launch scene, in front of an empty city.
class LaunchTest : public EngineTest {
protected:
  LaunchTest() { engine::Assets::AddText("scenes/City1", "name: City1"); }

  void Launch() {
    world.LoadScene("Launch");
    Run(0.5);
  }
  bool InCity() const { return world.SceneName() == "City1"; }
  /// Lets real sockets answer.
  template <class Condition>
  bool Eventually(Condition condition) {
    // The comma runs a step before each look at the condition, so the world moves on while the
    // socket is awaited.
    return support::PollUntil([&] { return Step(), condition(); });
  }
};

TEST_F(LaunchTest, WithNoServiceAtAllANewcomerIsInTheCityAtOnceWithAVideoReady) {
  Launch();
  EXPECT_TRUE(InCity());
  EXPECT_EQ(Pellum::Settings::LaunchCount(), 1);
  EXPECT_TRUE(Mediation::IsRewardedAvailable());
}

TEST_F(LaunchTest, TheThirdLaunchWaitsForConsentAndIgnoresTheBackKey) {
  Pellum::Settings::SetLaunchCount(2);
  Launch();
  engine::Input::Push({.kind = platform::InputEvent::Kind::Key, .key = platform::Key::Back});
  Run(1);
  EXPECT_FALSE(InCity());

  world.Find<GdprPopup>()->OnAgreed();
  Step();
  EXPECT_TRUE(InCity());
  // Loading the preferences again means the consent must have been stored, not just remembered by
  // the popup.
  platform.LoadPreferences();
  EXPECT_FALSE(GdprPopup::ShouldShowGdpr());
}

TEST_F(LaunchTest, APlayerOfTheFirstVersionsKeepsTheirDiamondsAndIsAskedAtOnce) {
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // launch looks for it.
  std::ofstream(platform.dataFolder / "data.json")
      << R"({"$type": "System.Collections.Generic.Dictionary`2", "__diamond__": {"$type": "SecuredDouble", "key": 0, "masked": 42}})";
  Launch();
  EXPECT_EQ(Pellum::Settings::Diamond(), 42);
  EXPECT_TRUE(std::filesystem::exists(platform.dataFolder / "settings.dat"));
  EXPECT_TRUE(world.Find<GdprPopup>());
}

TEST_F(LaunchTest, AnOutdatedVersionOnlyDelaysTheGame) {
  // The answer counts as a no even with the space after it, and the update popup then holds the
  // game back until it is declined.
  support::LoopbackServer server(
      [](const HttpRequest&) { return HttpResponse{.status = 200, .body = "False "}; });
  platform.settings->Set("update.address", server.Url());
  Launch();
  ASSERT_TRUE(Eventually([&] { return world.Find<UpdatePopup>(); }));
  EXPECT_FALSE(InCity());
  EXPECT_EQ(server.Requests().at(0).url, "/api/v1/validate");
  EXPECT_EQ(server.Requests().at(0).body,
            R"({"bundleID":"com.fennick.harrowby","platform":"android","version":")" +
                Utils::GetAppVersionName() + "\"}");

  world.Find<UpdatePopup>()->NoThanks();
  Step();
  EXPECT_TRUE(InCity());
}

TEST_F(LaunchTest, TheGateOpensWhenEveryServerRefuses) {
  // The server lives only until the end of this statement, which leaves an address where nothing
  // listens any more.
  const std::string closedPort =
      support::LoopbackServer([](const HttpRequest&) { return HttpResponse(); }).Url();
  for (const char* key : {"update.address", "geolocation.address", "telemetry.events", "telemetry.config",
                          "telemetry.segmentation"})
    platform.settings->Set(key, closedPort);
  Launch();
  EXPECT_TRUE(Eventually([&] { return InCity(); }));
  EXPECT_EQ(Logged("OnVersionChecked: NetworkError"), 1);
}

TEST_F(LaunchTest, TheCityAppearsWithinTenSecondsWhenEveryServerIsSilent) {
  // On the game's clock, each request ends only by its own time-out, if it has one.
  std::map<const HttpRequest*, double> sentAt;
  support::FakeHttp::Install().answer = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
    const double now = platform.Time().Monotonic();
    // try_emplace keeps the first time stored for a request, so waited grows from poll to poll. A
    // request sent at 2 with a time-out of 5 gets no answer until 7, then the timed-out error; a
    // time-out of 0 would wait for ever.
    const double waited = now - sentAt.try_emplace(&request, now).first->second;
    if (request.timeout == 0 || waited < request.timeout) return std::nullopt;
    return HttpResponse{.error = "Timed out", .timedOut = true};
  };
  for (const char* key : {"update.address", "geolocation.address", "telemetry.events",
                          "telemetry.eventsFallback", "telemetry.config", "telemetry.configFallback",
                          "telemetry.segmentation", "telemetry.segmentationFallback"})
    platform.settings->Set(key, "http://silent.invalid/");
  Launch();
  EXPECT_FALSE(InCity());
  // Launch has already played 0.5 seconds, which makes ten in all.
  Run(9.5);
  EXPECT_TRUE(InCity());
}

TEST_F(LaunchTest, OnlyAnAnswerWithACountrySettlesTheRegion) {
  const std::pair<std::string, int> answers[] = {
      {"{}", Geolocation::Undetermined},
      {"<html>", Geolocation::Undetermined},
      {R"({"geoplugin_countryCode": null})", Geolocation::Undetermined},
      {R"({"geoplugin_countryCode": "US", "geoplugin_regionCode": "NY"})", Geolocation::Elsewhere},
      {R"({"geoplugin_countryCode": "US", "geoplugin_regionCode": "CA"})", Geolocation::California},
  };
  for (const auto& [answer, region] : answers) {
    support::LoopbackServer server(
        [body = answer](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; });
    platform.settings->Set("geolocation.address", server.Url());
    // The region outlives a case, so it is cleared lest Elsewhere, from the fourth, still be there
    // when the fifth begins.
    Geolocation::SetGeo(Geolocation::Undetermined);
    bool done = false;
    Geolocation::Request([&] { done = true; });
    ASSERT_TRUE(Eventually([&] { return done; }));
    EXPECT_EQ(Geolocation::Geo(), region) << answer;
  }
}

TEST_F(LaunchTest, AnAlertIsAnsweredOnceAndOnlyByAWellFormedMessage) {
  Launch();
  std::vector<int> answers;
  Utils::ShowSystemAlert("Title", "Message", "OK", "Cancel", "",
                         [&](int button) { answers.push_back(button); });
  // The first three are malformed and must not use up the callback; dialog:1 does, which leaves
  // dialog:0 without a listener.
  for (const char* message : {"dialog", "dialog:x", "{0}", "dialog:1", "dialog:0"})
    Bootstrap::Instance()->OnNativeMessage(message);
  EXPECT_EQ(answers, std::vector{1});
}

}  // namespace
