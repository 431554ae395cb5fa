/*
 * Exercises Settings, the static access to the profile, together with the two stores behind it:
 * the settings file for the main values and the platform's preferences for single entries.
 * LoadPreferences plays the part of a restart, since only what was saved before it can be read
 * afterwards. Listeners count the events, which shows when a change is announced. The last test
 * covers the cache on its own, without either store.
 */
#include "core/profile/Settings.h"

#include <limits>

#include <gmock/gmock.h>

#include "core/events/EventDispatcher.h"
#include "core/profile/CachedValue.h"
#include "core/storage/FileUtils.h"
#include "core/storage/SettingsDataStorage.h"
#include "platform/Digest.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

namespace Pellum {
namespace {

class Profile : public EngineTest, public engine::Object {
protected:
  void Count(EventType event) {
    EventDispatcher::Instance().AddListener(event, this, [this] { ++raised; });
  }

  int raised = 0;
};

TEST_F(Profile, DiamondsAreRoundedAndMayBeOverspent) {
  Count(EventType::DiamondChanged);
  // A negative gain is ignored and 0.4 rounds to nothing, so neither call raises an event.
  Settings::AddDiamond(-3);
  Settings::SpendDiamond(0.4);
  EXPECT_EQ(raised, 0);

  // The tie rounds to the even 4, and 4 - 10 gives the -6 below; rounding up would leave -5.
  Settings::AddDiamond(4.5);
  Settings::SpendDiamond(10);
  EXPECT_EQ(Settings::Diamond(), -6);
  EXPECT_EQ(Settings::TotalSpentDiamond(), 10);
  EXPECT_EQ(raised, 2);
}

TEST_F(Profile, TheFirstTicketShowsTheCounterForGood) {
  // 0.4 rounds to 0 and does not count as a first ticket. Later the balance is back at 0, but the
  // counter stays visible.
  Settings::SpendTicket(0.4);
  EXPECT_FALSE(Settings::ShowTicket());
  Settings::AddTicket(1);
  Settings::SpendTicket(1);
  EXPECT_TRUE(Settings::ShowTicket());
}

TEST_F(Profile, LockingTheScreenIsAnnouncedOnlyWhenItChanges) {
  Count(EventType::LockUIChanged);
  // The screen starts unlocked, so of the four calls only the second and the last change anything.
  for (const bool locked : {false, true, true, false}) Settings::SetLockUI(locked);
  EXPECT_EQ(raised, 2);
}

TEST_F(Profile, LaunchesAreCountedOnTheDisk) {
  Settings::Initialize();
  EXPECT_EQ(Settings::PreviousVersion(), -1);
  // Reading the preferences again drops whatever was not saved. The count of 2 therefore proves
  // that Initialize itself saves the first launch.
  platform.LoadPreferences();
  Settings::Initialize();
  EXPECT_EQ(Settings::LaunchCount(), 2);
  EXPECT_GT(Settings::PreviousVersion(), 0);
}

TEST_F(Profile, SavingWritesTheFileAndThePreferences) {
  // Values that a short decimal text would spoil: 0.1f has no exact binary form, the second is
  // tiny, and 16777216 needs eight digits.
  const engine::Vec3 place(0.1f, -1e-7f, 16777216);
  engine::Vec3 restored;
  EXPECT_FALSE(Settings::GetLastCamPos("City1", restored));
  // Times are kept as whole ticks of 1e-7 seconds and a missing one reads as -1 tick. The 1.5e9
  // seconds set below are thus stored as 15000000000000000.
  EXPECT_EQ(Settings::GetIAPPackEndTime("pack"), -1e-7);

  Settings::SetTaps(1LL << 40);
  Settings::SetLastCamPos("City1", place);
  Settings::SetIAPPackEndTime("pack", 1.5e9);
  Settings::SaveCommonData();

  platform.LoadPreferences();
  // A second storage reads the file itself, so a value that was only held in memory would not
  // pass.
  const SettingsDataStorage reread(FileUtils::GetDocumentPath("settings.dat"),
                                   std::make_unique<BinarySerializer>());
  EXPECT_EQ(reread.Taps(), 1LL << 40);
  EXPECT_EQ(platform.preferences->GetString("IAP_PACK_END_TIME_pack"), "15000000000000000");
  EXPECT_TRUE(Settings::GetLastCamPos("City1", restored));
  EXPECT_EQ(restored, place);
}

TEST_F(Profile, AStoredCameraPlaceKeepsItsPartsWhereTheyStandEvenWhenTheLastIsEmpty) {
  for (const auto& [text, place] :
       {std::pair{"1|0|", engine::Vec3(1, 0, 0)}, {"|2|", engine::Vec3(0, 2, 0)}}) {
    platform.preferences->SetString("LAST_CAM_POS_City1", text);
    // Every part starts as 9, so one that the empty text failed to set to 0 would be noticed.
    engine::Vec3 restored(9);
    EXPECT_TRUE(Settings::GetLastCamPos("City1", restored));
    EXPECT_EQ(restored, place) << text;
  }
}

TEST_F(Profile, UnusedEntriesKeepTheirKeysAndDefaults) {
  EXPECT_EQ(Settings::LastRateIndex(), -1);
  EXPECT_EQ(Settings::LastTimePlayed(), 0);

  // Each key and stored kind is spelled out, because a change to either would lose the entries of
  // existing players. The times become ticks again, 2 seconds being 20000000, and are kept as
  // text, as are the other large values.
  Settings::SetLastTimePlayed(2);
  Settings::SetLastTimeRate(3);
  Settings::SetLastRateIndex(4);
  Settings::SetLastTimeResetSpin(5);
  Settings::SetSpinCount(6);
  Settings::SetNoelPresentVideoToday(700);
  Settings::SetShouldResetGame(true);
  Settings::SetUserABTestingIndex(8);
  Settings::SetSfxVolume(0.25f);

  const auto& store = *platform.preferences;
  EXPECT_EQ(store.GetString("LAST_TIME_PLAYED"), "20000000");
  EXPECT_EQ(store.GetString("LAST_TIME_RATE"), "30000000");
  EXPECT_EQ(store.GetInt("LAST_RATE_INDEX"), 4);
  EXPECT_EQ(store.GetString("SPIN_LAST_TIME_RESET"), "50000000");
  EXPECT_EQ(store.GetInt("SPIN_COUNT"), 6);
  EXPECT_EQ(store.GetString("NOEL_PRESENT_VIDEO_TODAY"), "700");
  EXPECT_EQ(store.GetString("__should_reset_game__"), "1");
  EXPECT_EQ(store.GetInt("abtest_index"), 8);
  EXPECT_EQ(store.GetFloat("sfx_volume"), 0.25f);
}

TEST_F(Profile, TheGuidIsMadeOnceAndKept) {
  const std::string guid = Settings::Guid();
  // 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(guid.size(), 36u);
  platform.preferences->Save();
  platform.LoadPreferences();
  EXPECT_EQ(Settings::Guid(), guid);
}

TEST_F(Profile, DamagedEntriesReadAsTheirDefaults) {
  SettingsDataStorage::Instance().Set("__diamond__", "many");
  platform.preferences->SetString("music_enabled", "yes");
  platform.preferences->SetString("TUTORIAL_3", "yes");

  // The diamonds are read twice, yet three lines are logged for three damaged entries, so a
  // damaged value is reported once and its default is kept from then on.
  EXPECT_EQ(Settings::Diamond() + Settings::Diamond(), 0);
  EXPECT_TRUE(Settings::MusicEnabled());
  EXPECT_FALSE(Settings::GetTutorial(3));
  EXPECT_EQ(Logged("Ignoring"), 3);
  // The plain getter does not forgive: the same entry that reads as false above throws here.
  EXPECT_THROW(Settings::PrefsGetBool("TUTORIAL_3", false), engine::FormatError);
}

TEST_F(Profile, SecuredPreferencesAreScrambledWithTheConfiguredKey) {
  platform.settings->Set("profile.scramblingKey", std::string(16, ' '));  // Swaps the case of letters.
  Settings::SecuredPrefsSetString("name", "abc");
  // The name of the entry is scrambled in the same way as its value, so nothing is found under the
  // plain name.
  EXPECT_EQ(platform.preferences->GetString(platform::Base64("NAME")), platform::Base64("ABC"));
  EXPECT_FALSE(platform.preferences->Has("name"));

  Settings::SecuredPrefsSetInt("spins", std::numeric_limits<int>::min());
  EXPECT_EQ(Settings::SecuredPrefsGetInt("spins", 5), std::numeric_limits<int>::min());
  // An entry written as an int and read as a double throws instead of giving the default of 0.
  EXPECT_THROW(Settings::SecuredPrefsGetDouble("spins", 0), std::out_of_range);

  platform.preferences->SetString(platform::Base64("SPINS"), "not Base64");
  EXPECT_THROW(Settings::SecuredPrefsGetInt("spins", 5), engine::FormatError);
  // The cached value wraps the same getter that has just thrown, and turns the error into its
  // default.
  EXPECT_EQ(
      PlayerPrefsValue<int>("spins", Settings::SecuredPrefsGetInt, Settings::SecuredPrefsSetInt, 5).Value(),
      5);
}

TEST(CachedValue, ReadsOnceAndWritesThrough) {
  int stored = 1;
  AbstractCachedValue<int> cached([&] { return stored; }, [&](int value) { stored = value; });
  EXPECT_EQ(cached.Value(), 1);
  // A change behind the cache's back stays unseen until Reset.
  stored = 2;
  EXPECT_EQ(cached.Value(), 1);
  cached.Reset();
  EXPECT_EQ(cached.Value(), 2);
  cached.SetValue(3);
  EXPECT_EQ(stored, 3);
}

}  // namespace
}  // namespace Pellum
