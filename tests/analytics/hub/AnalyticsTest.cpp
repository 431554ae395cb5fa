/*
 * Drives Analytics as the game does and checks the lines that the simulated SDKs write to the log.
 * Start creates the executor and initialises Analytics, so the fixture's tests call it before they
 * report anything. Sent runs one report and returns just the SDK lines it caused, while Logged
 * counts matches in the log as it stands. Time is the platform's clock, which a test advances by
 * hand to check rules about days and play time.
 */
#include "analytics/hub/Analytics.h"

#include <gmock/gmock.h>

#include "economy/EconomyTest.h"
#include "monetisation/promotion/CPController.h"
#include "platform/Settings.h"
#include "standins/analytics/AnalyticsSdks.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class AnalyticsTest : public EconomyTest {
protected:
  void Start() {
    Spawn("MainThreadExecutor: {}");
    Analytics::Initialize(false, [this] { ++completions; });
    Step(3);
  }

  /// The calls that reached the SDKs.
  std::vector<std::string> Sent(const std::function<void()>& report) {
    // An empty log to begin with means that the result holds this report's lines alone, in the
    // order they were sent. The filter also changes the log itself, so a later Logged sees SDK
    // lines only.
    log.clear();
    report();
    std::erase_if(log, [](const std::string& line) { return line.find("Sdk] ") == line.npos; });
    return log;
  }

  // Counts the calls of the completion callback over all calls of Start in one test.
  int completions = 0;
};

TEST_F(AnalyticsTest, EachBackEndGetsAReportInItsOwnForm) {
  Start();
  EXPECT_THAT(Sent([] {
                Analytics::LogEvent("Video Expired", 5, {{"z", "1"}, {"a", "2"}});
              }),
              ElementsAre("[SocialSdk] LogAppEvent(Video Expired, 5, z=1, a=2)",
                          "[AttributionSdk] SendEvent(Video Expired, z=1, a=2, value=5)",
                          "[CloudAnalyticsSdk] LogEvent(video_expired, value=5, z=1, a=2)",
                          "[GameStatisticsSdk] DesignEvent(Video Expired, 5)"));
  // The game's third step goes out as Step=2. A step name that is not known sends nothing to any
  // back end.
  EXPECT_THAT(Sent([] { Analytics::OnTutorial(3, "speed_up"); }),
              ElementsAre("[AttributionSdk] SendEvent(Tutorial, Step=2)"));
  EXPECT_THAT(Sent([] { Analytics::OnTutorial(3, "unknown"); }), IsEmpty());
}

TEST_F(AnalyticsTest, ABackEndThatCannotStartLosesItsReportsButHoldsNothingUp) {
  standins::CloudAnalyticsSdk::dependencies = "UnavailableMissing";
  Start();
  // Initialising again must not call the completion a second time, even though one SDK failed to
  // start.
  Start();
  EXPECT_EQ(completions, 1);
  Analytics::LogEvent(Analytics::DefaultAdFlags, "ping");
  EXPECT_EQ(Logged("Analytics.LogEvent(ping). FirebaseAnalytics is not ready"), 1);
  // This shorter text is also part of the not-ready line checked above, so that line is one of the
  // three.
  EXPECT_EQ(Logged("Event(ping)"), 3);
}

TEST_F(AnalyticsTest, PlayTimeCountsOnlyInTheForegroundAndItsMilestonesComeOnce) {
  Start();
  // Three sittings of 16 minutes make 48 minutes of play. The 20 and 30 minute marks are both
  // passed in the second sitting, at 32 minutes, and must not be repeated in the third. If the
  // five-hour pauses counted, the one-hour mark would be reported too.
  for (int sitting = 0; sitting < 3; ++sitting) {
    platform.Time().Advance(16 * 60);
    Analytics::OnApplicationPause();
    platform.Time().Advance(5 * 3600);
    Analytics::OnApplicationResume();
  }
  EXPECT_NEAR(Analytics::TimePlayedSeconds(), 48 * 60, 1);
  EXPECT_EQ(Logged("SendEvent(milestone_20m)"), 1);
  EXPECT_EQ(Logged("SendEvent(time_30m_d0)"), 1);
  EXPECT_EQ(Logged("time_1h_d0"), 0);
  // It was installed at ten, and it is now two in the morning.
  EXPECT_EQ(Analytics::Days(), 2);
  // Only 15 hours and 48 minutes have passed, which is no whole day, although the date has changed
  // and Days already counts the second day.
  EXPECT_EQ(Analytics::DaysSinceInstall(), 0);
}

TEST_F(AnalyticsTest, ProgressIsReportedByItsPlaceInTheCities) {
  Start();
  Cities::Wakeup();
  const CityData& first = Cities::Instance().City1();
  const CityData& second = Cities::Instance().City2();

  // Index 2 is the third building of the first city, hence 1-3. The same unlock is reported twice
  // below, and prog1 must come the first time only.
  const auto third = [&] { Analytics::OnBuildingUnlocked(*first.Buildings()[2]); };
  EXPECT_THAT(Sent(third), testing::IsSupersetOf({"[SocialSdk] LogAppEvent(unlocked_unit, unit=building 1-3)",
                                                  "[AttributionSdk] SendEvent(prog1)"}));
  EXPECT_THAT(Sent(third), Contains(HasSubstr("prog1")).Times(0));
  // Index 11 is the twelfth building, so the level is the 2 of the second city followed by 12.
  EXPECT_THAT(Sent([&] { Analytics::OnBuildingLit(*second.Buildings()[11]); }),
              testing::IsSupersetOf({"[SocialSdk] LogAppEvent(lit_unit, unit=building 2-2-2)",
                                     "[AttributionSdk] SendEvent(Progress, Level=212)"}));

  platform.Time().Advance(2 * 86400);
  const auto park = Sent([&] { Analytics::OnBlockUnlocked(*first.Blocks()[2]); });
  EXPECT_THAT(park, testing::IsSupersetOf({"[SocialSdk] LogAppEvent(unlocked_block, block=3)",
                                           "[GameStatisticsSdk] DesignEvent(unlocked_block_1_3)",
                                           "[AttributionSdk] SendEvent(open_park)"}));
  // The block was opened two full days after the install, so its ordinary reports go out but the
  // one for opening it within that time does not.
  EXPECT_EQ(Logged("Third_block_2day"), 0);
}

TEST_F(AnalyticsTest, InTheSecondCityAVideoNamesTheCityExceptWhenItIsClicked) {
  Start();
  Boot();
  Cities::Switch();
  Cities::ReloadCurrent();
  // The extra parameter rw_amount comes back below in the general rewarded_shown event, but not in
  // rewarded_offline_shown.
  const Mediation::VideoHandler video(Mediation::RewardType::Offline, {}, {}, {{"rw_amount", "2"}});

  EXPECT_THAT(Sent([&] { Analytics::OnVideoShown(video); }),
              Contains(StartsWith("[AttributionSdk] SendEvent(RV_start, placement=Offline_city2, delay=")));
  EXPECT_THAT(Sent([&] { Analytics::OnVideoClicked(video); }),
              Contains("[AttributionSdk] SendEvent(RV_click, placement=Offline)"));
  // ElementsAre fixes the order and the number of lines: first the event named after the reward
  // type, then the general one, each to the same three back ends, and last the attribution report.
  EXPECT_THAT(Sent([&] { Analytics::OnVideoCompleted(video, 1); }),
              ElementsAre("[SocialSdk] LogAppEvent(rewarded_offline_shown)",
                          "[CloudAnalyticsSdk] LogEvent(rewarded_offline_shown)",
                          "[GameStatisticsSdk] DesignEvent(rewarded_offline_shown)",
                          "[SocialSdk] LogAppEvent(rewarded_shown, rw_amount=2)",
                          "[CloudAnalyticsSdk] LogEvent(rewarded_shown, rw_amount=2)",
                          "[GameStatisticsSdk] DesignEvent(rewarded_shown)",
                          testing::AllOf(HasSubstr("SendEvent(RV_finish, Level=0, Prestige=0, City="),
                                         HasSubstr("placement=Offline_city2"))));
}

TEST_F(AnalyticsTest, SpendingMilestonesComeOnceAndOnlyOnTheFirstDay) {
  Start();
  // The argument is the total spent so far and not the size of one purchase.
  const auto spent = [&](double total) { return Sent([=] { Analytics::OnDiamondSpent(total); }); };
  EXPECT_THAT(spent(49), IsEmpty());
  // One line for each of the four back ends. A total of 199 then stays silent because the mark at
  // 50 has been reported already.
  EXPECT_THAT(spent(50), Contains(HasSubstr("hardspend_50_d0")).Times(4));
  EXPECT_THAT(spent(199), IsEmpty());
  // 25 hours take the player past the first day, after which a higher total reports nothing.
  platform.Time().Advance(25 * 3600);
  EXPECT_THAT(spent(200), IsEmpty());
}

TEST_F(AnalyticsTest, TheRemoteConfigurationCanSwitchPromotionOff) {
  platform.settings->Set("remoteConfig.Promotion", "0");
  Start();
  EXPECT_FALSE(CPController::Enabled());
}

// A whole multiplier is written without decimals, x2, and a broken one keeps them, x1.5.
// AutoCollect has no use for its multiplier, so the 3 given here does not appear.
TEST(BoostDescription, NamesTheKindAndTheMultiplier) {
  using Final = PremiumBoosterFinal::BoostInfo::Type;
  using Aimed = Booster::BoostInfo::Type;
  EXPECT_EQ(Analytics::BoostDescription(PremiumBoosterFinal::BoostInfo{Final::GoldMultiplier, 2}), "x2_gold");
  EXPECT_EQ(Analytics::BoostDescription(PremiumBoosterFinal::BoostInfo{Final::OfflineBoost, 1.5}),
            "x1.5_power");
  EXPECT_EQ(Analytics::BoostDescription(Booster::BoostInfo{Aimed::SpeedMultiplier, 3}), "x3_speed");
  EXPECT_EQ(Analytics::BoostDescription(Booster::BoostInfo{Aimed::AutoCollect, 3}), "_autocollect");
}

}  // namespace
