/*
 * Checks the telemetry controller and the choice of a rewarded ad unit against a simulated
 * publisher server. Reports count only after Initialize has completed, so tests run the game for a
 * moment before they look at what the server accepted. Segmentation is set up from the completion
 * callback; it draws on the cached answer in the preferences, the server's answer and a default
 * unit, and the parameterised cases combine these.
 */
#include "analytics/telemetry/SegmentationHelper.h"
#include "analytics/telemetry/TessalyController.h"
#include "platform/Preferences.h"
#include "publisher_sdk/SdkTest.h"

namespace Tessaly::Sdk {
namespace {

class TessalyControllerTest : public SdkTest {
protected:
  TessalyController& controller = engine::SceneObject::Create("Telemetry").Add<TessalyController>();
};

TEST_F(TessalyControllerTest, DropsReportsUntilReadyAndReportsOneLaunch) {
  int completions = 0;
  // Two calls in a row must lead to one completion.
  for (int call = 0; call < 2; ++call) controller.Initialize([&] { ++completions; });
  // This launch and this level come before the controller is ready and are dropped, not kept for
  // later.
  controller.TrackLaunch(1.0, 1.0, 1);
  controller.TrackLevel(false, "1", 1, true);
  Run(1);
  controller.TrackLaunch(2.0, 150.0, 2);
  controller.TrackLaunch(3.0, 3.0, 3);
  controller.TrackLevel(true, "2", 2, true);
  controller.TrackAdClick("Gold", EventPlacementType::Main, EventAdFormat::Rewarded);
  Run(16);

  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(publisher.Accepted("level").empty());
  EXPECT_EQ(publisher.Accepted("progress_lte").size(), 1u);
  ASSERT_EQ(publisher.Accepted("launch").size(), 1u);
  // The amount 150 shows that the second launch is the one that arrived: the first was too early
  // and the third was one too many.
  EXPECT_EQ(publisher.Accepted("launch")[0]["soft_currency"].ToJson(), "150");
  EXPECT_EQ(publisher.Accepted("offer_iaa").at(0)["not_available"].ToJson(), "true");
}

struct SegmentationCase {
  const char* name;
  std::string cached;
  std::string failing;  ///< Part of the addresses that fail.
  std::string answer;
  std::string unit;  ///< Empty for the default one.
  std::string cachedAfter;
};

// The name also becomes the end of the test's name through PrintToStringParamName, so it must be
// unique and made of letters, digits and underscores.
void PrintTo(const SegmentationCase& test, std::ostream* out) { *out << test.name; }

// Both units are 16 characters long. The case ShortUnit shows that a shorter one is not used and
// the default takes its place.
const std::string Fresh = "fresh-unit-16chr";
const std::string Old = "older-unit-16chr";

std::string Answer(const std::string& unit, bool exists) {
  return JsonValue(JsonValue::Map{{"ad_unit", unit}, {"exists", exists}, {"request_id", "r"}}).ToJson();
}

class SegmentationTest : public TessalyControllerTest,
                         public testing::WithParamInterface<SegmentationCase> {};

TEST_P(SegmentationTest, SwitchesExactlyOnce) {
  const SegmentationCase& test = GetParam();
  // An empty field leaves its step out: nothing is cached, or no address fails.
  if (!test.cached.empty()) platform.preferences->SetString("config", test.cached);
  if (!test.failing.empty()) Fail(test.failing);
  publisher.segment = test.answer;
  controller.Initialize([] { SegmentationHelper::Instance().Setup(); });
  Run(2);
  EXPECT_EQ(Logged("SetAdUnitsWithMediationScript"), 1);
  // A further request after the choice must not switch again, so the counts below remain at one.
  SegmentationHelper::Instance().NewAdUnitRequest();
  Run(1);

  EXPECT_EQ(Logged("HotSwitchRewardedID:"), 1);
  // The line counted above is also the one that names the expected unit.
  EXPECT_EQ(Logged("HotSwitchRewardedID:" +
                   (test.unit.empty() ? SegmentationHelper::RewardedAdUnitId() : test.unit)),
            1);
  EXPECT_EQ(platform.preferences->GetString("config"), test.cachedAfter);
}

// With a cached unit, that unit serves this run and a new answer is only stored for later, as
// CacheFirst shows. An answer that is not JSON leaves the cache alone, and a damaged cache counts
// as none. ShortUnit's answer is stored although its unit is not used. In SharedUnit only the main
// address fails, while NoServer's text matches every address under test.
INSTANTIATE_TEST_SUITE_P(
    , SegmentationTest,
    testing::Values(
        SegmentationCase{"OwnUnit", "", "", Answer(Fresh, true), Fresh, Answer(Fresh, true)},
        SegmentationCase{"SharedUnit", "", "main.test", Answer(Fresh, false), Fresh, Answer(Fresh, false)},
        SegmentationCase{"ShortUnit", "", "", Answer("short", true), "", Answer("short", true)},
        SegmentationCase{"NoServer", "", "test", "", "", ""},
        SegmentationCase{"CacheFirst", Answer(Old, true), "", Answer(Fresh, true), Old, Answer(Fresh, true)},
        SegmentationCase{"RequestFails", Answer(Old, false), "v3", "", Old, Answer(Old, false)},
        SegmentationCase{"Garbage", Answer(Old, false), "", "<html>", Old, Answer(Old, false)},
        SegmentationCase{"DamagedCache", "{\"ad_", "", Answer(Fresh, true), Fresh, Answer(Fresh, true)}),
    testing::PrintToStringParamName());

TEST_F(TessalyControllerTest, SegmentationAsksWithEscapedIdsATimeOutAndNoToken) {
  // The ids contain characters with a meaning in addresses. Unescaped, the slash would add a path
  // segment and the ampersand would start a new parameter; they must appear as %2F and %26.
  publisher.session = R"({"tsly_id":"u&","node_id":"../n","session_id":"s"})";
  controller.Initialize([] { SegmentationHelper::Instance().Setup(); });
  Run(1);
  const Request request = Sent("v3").at(0);
  EXPECT_THAT(request.url, testing::MatchesRegex(
                               R"(https://main.test/v3/node/\.\.%2Fn\?bundle_id=[a-z.]+&platform=Android)"
                               "&app_id=[a-z0-9]{16}&idfa=[-a-f0-9]+&device_name=Linux%20PC&session_id=s"
                               "&unity_id=[-a-f0-9]+&tsly_id=u%26"));
  // Equality, not containment: any further header, such as one with a token, would fail here.
  EXPECT_EQ(request.headers, VersionHeaders());
  EXPECT_EQ(request.timeout, 10);
}

TEST_F(TessalyControllerTest, WithoutAddressesTheDefaultUnitIsChosenAtOnce) {
  SetAddresses("", "");
  controller.Initialize([] { SegmentationHelper::Instance().Setup(); });
  // No time is run before this check, so the choice must be made during Initialize itself, without
  // any request.
  EXPECT_EQ(SegmentationHelper::Instance().AdUnitId(), SegmentationHelper::RewardedAdUnitId());
  EXPECT_TRUE(http->sent.empty());
}

}  // namespace
}  // namespace Tessaly::Sdk
