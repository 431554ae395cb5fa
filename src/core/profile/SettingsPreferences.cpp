// The part of the profile that lives in the preferences store.

#include "core/profile/CachedValue.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "engine/format/Format.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace Pellum {
namespace {

// Looked up at each call. The entries below are built during static initialisation and hold just
// keys and defaults, so the platform is not needed until one of them is read or written.
platform::Preferences& Store() { return *platform::Current().preferences; }

// One entry of each kind: its key, and what it reads as when it is absent.

struct Flag {
  // PrefsGetBool throws on text that is not a number; ReadPreference logs that and returns
  // `absent` instead. The default is an argument, not a field, so that a caller can choose it at
  // each read.
  bool Get(bool absent = false) const { return ReadPreference(Settings::PrefsGetBool, key, absent); }
  void Set(bool value) const { Settings::PrefsSetBool(key, value); }

  std::string key;
};

// Uses the store's own integers instead of text and keeps no copy, so each Get sees the latest
// write.
struct Count {
  int Get() const { return Store().GetInt(key, absent); }
  void Set(int value) const { Store().SetInt(key, value); }

  std::string key;
  int absent = 0;
};

// Callers deal in seconds, the store holds whole ticks as text. The default is in ticks too: -1
// reads as a time just below 0, which tells an end that was never set from one stored as 0. Text
// that does not parse also reads as the default.
struct Moment {
  double Get() const { return TimeUtils::TicksToSeconds(Settings::PrefsGetLong(key, absentTicks)); }
  void Set(double seconds) const { Settings::PrefsSetLong(key, TimeUtils::SecondsToTicks(seconds)); }

  std::string key;
  std::int64_t absentTicks = 0;
};

// Unlike Flag, this caches: the first Value() reads the store and later ones return the copy. A
// write to the same key that bypasses the object goes unnoticed until Reset. Absent and damaged
// entries read as true, so these settings start switched on.
PlayerPrefsValue<bool> Toggle(const std::string& key) {
  return {key, Settings::PrefsGetBool, Settings::PrefsSetBool, true};
}

// The key strings are the storage format. Changing one, even to correct a spelling such as
// EXPRIED, leaves the values already stored under the old key unread.
const Count launchCount{"__launch_count__"};
// The -1 is what PreviousVersion reports on a first launch, since Initialize copies it before
// storing the running version.
const Count currentVersion{"__current_version__", -1};
const Flag androidRated{"ANDROID_RATED"};
const Moment starterPackEnd{"STARTER_PACK_END_TIME", -1};
const Flag starterPackExpired{"STARTER_PACK_EXPRIED"};
// The key speaks of the last reset, but the entry holds what NextTimeResetShopVideo returns. The
// notification video's key below differs from its accessor in the same way.
const Moment shopVideoReset{"SHOP_VIDEO_LAST_RESET"};
const Count shopVideoCount{"SHOP_VIDEO_COUNT"};
const Moment notiVideoReward{"NOTI_VIDEO_LAST_RECEIVE"};
const Count notiVideoCount{"NOTI_VIDEO_COUNT"};
const Flag notiDiamond{"NOTI_RECEIVED_DIAMOND"};
// Bare keys: a float, a 64-bit integer and a string fit none of the kinds above, so their
// accessors call the store or the PrefsAccess helpers directly.
constexpr char JackpotKey[] = "SPIN_JACKPOT_VALUE";
constexpr char PresentVideoKey[] = "PRESENT_VIDEO_TODAY";
constexpr char GuidKey[] = "__guid__";
const Moment lastPlayed{"LAST_TIME_PLAYED"};
const Moment lastRate{"LAST_TIME_RATE"};
const Count lastRateIndex{"LAST_RATE_INDEX", -1};
const Moment lastSpinReset{"SPIN_LAST_TIME_RESET"};
const Count spinCount{"SPIN_COUNT"};
constexpr char NoelPresentVideoKey[] = "NOEL_PRESENT_VIDEO_TODAY";
const Flag shouldResetGame{"__should_reset_game__"};
const Count abTestIndex{"abtest_index"};

// Not const like the entries above, because SetValue changes the cached copy.
auto music = Toggle("music_enabled");
auto sfx = Toggle("sfx_enabled");
auto vibrate = Toggle("vibrate_enabled");
auto notification = Toggle("notification_enabled");

// Cached like Toggle, with full volume, 1, as the default. The lambdas fetch the store when they
// run, not when the object is built. No range is enforced: a volume is stored as it was given.
PlayerPrefsValue<float> Volume(const std::string& key) {
  return {key, [](const std::string& name, float absent) { return Store().GetFloat(name, absent); },
          [](const std::string& name, float value) { Store().SetFloat(name, value); }, 1};
}

auto musicVolume = Volume("music_volume");
auto sfxVolume = Volume("sfx_volume");

using engine::Format;
using Id = const std::string&;

// These helpers build the entry anew for each call, so nothing is cached per index or id.
// TutorialStep(3) works on the key TUTORIAL_3.
Flag TutorialStep(int index) { return {Format("TUTORIAL_{0}", index)}; }
Flag Gate(Id id) { return {Format("LOCK_UI_{0}", id)}; }
// Block 2 of city 1 uses UNLOCKED_BLOCK_2_CITY_1. The flag belongs to the two indexes, so if
// either changes, the stored flag stays behind under the old key.
Flag Block(int block, int city) { return {Format("UNLOCKED_BLOCK_{0}_CITY_{1}", block, city)}; }
// Has the same -1 tick default as the starter pack's end.
Moment PackEnd(Id id) { return {Format("IAP_PACK_END_TIME_{0}", id), -1}; }
Count PackLastChance(Id id) { return {Format("IAP_PACK_LASTCHANCE_{0}", id)}; }
Flag PackSaleExpired(Id id) { return {Format("IAP_PACK_SALE_EXPIRED_{0}", id)}; }
Count BoostExtension(Id id) { return {Format("MONEY_BOOST_EXTEND_INDEX_{0}", id)}; }
// Shared by the camera's read, write and delete, which must agree on the key.
std::string CameraKey(Id cityId) { return Format("LAST_CAM_POS_{0}", cityId); }

}  // namespace

bool Settings::GetTutorial(int index) { return TutorialStep(index).Get(); }
void Settings::SetTutorial(int index, bool done) { TutorialStep(index).Set(done); }
bool Settings::GetLockUI(Text id) { return Gate(id).Get(); }
// Stored per id and raises no event, unlike the overload that takes just a bool, which lasts for
// the session and raises LockUIChanged.
void Settings::SetLockUI(Text id, bool value) { Gate(id).Set(value); }
bool Settings::GetUnlockedBlock(int blockIndex, int cityIndex) { return Block(blockIndex, cityIndex).Get(); }
void Settings::SetUnlockedBlock(int blockIndex, int cityIndex, bool unlocked) {
  Block(blockIndex, cityIndex).Set(unlocked);
}

int Settings::LaunchCount() { return launchCount.Get(); }
void Settings::SetLaunchCount(int value) { launchCount.Set(value); }
int Settings::CurrentVersion() { return currentVersion.Get(); }
void Settings::SetCurrentVersion(int value) { currentVersion.Set(value); }
bool Settings::AndroidRated() { return androidRated.Get(); }
void Settings::SetAndroidRated(bool value) { androidRated.Set(value); }

bool Settings::MusicEnabled() { return music.Value(); }
// Updates the copy and the store together; the flush to disk comes with SaveCommonData.
void Settings::SetMusicEnabled(bool value) { music.SetValue(value); }
bool Settings::SfxEnabled() { return sfx.Value(); }
void Settings::SetSfxEnabled(bool value) { sfx.SetValue(value); }
bool Settings::VibrateEnabled() { return vibrate.Value(); }
void Settings::SetVibrateEnabled(bool value) { vibrate.SetValue(value); }
bool Settings::NotificationEnabled() { return notification.Value(); }
void Settings::SetNotificationEnabled(bool value) { notification.SetValue(value); }

bool Settings::GetLastCamPos(Text cityId, engine::Vec3& position) {
  return PrefsGetVector3(CameraKey(cityId), position);
}
void Settings::SetLastCamPos(Text cityId, engine::Vec3 position) {
  PrefsSetVector3(CameraKey(cityId), position);
}
// Removes the key, so GetLastCamPos returns false again. Storing a zero vector would instead count
// as a saved place.
void Settings::DeleteLastCamPos(Text cityId) { Store().Delete(CameraKey(cityId)); }

double Settings::StarterPackEndTime() { return starterPackEnd.Get(); }
void Settings::SetStarterPackEndTime(double seconds) { starterPackEnd.Set(seconds); }
bool Settings::StarterPackExpried() { return starterPackExpired.Get(); }
void Settings::SetStarterPackExpried(bool value) { starterPackExpired.Set(value); }
double Settings::GetIAPPackEndTime(Text id) { return PackEnd(id).Get(); }
void Settings::SetIAPPackEndTime(Text id, double seconds) { PackEnd(id).Set(seconds); }
int Settings::GetIAPPackLastChance(Text id) { return PackLastChance(id).Get(); }
void Settings::SetIAPPackLastChance(Text id, int count) { PackLastChance(id).Set(count); }
bool Settings::GetIAPPackSaleExpired(Text id, bool defaultValue) {
  // The caller decides what an absent or damaged entry reads as; the other flags here read as
  // false.
  return PackSaleExpired(id).Get(defaultValue);
}
void Settings::SetIAPPackSaleExpired(Text id, bool expired) { PackSaleExpired(id).Set(expired); }

SecuredDouble Settings::SpinJacpotValue() { return Store().GetFloat(JackpotKey, -1); }
// Narrowed to a float, which holds whole numbers exactly up to 16,777,216 and rounds many larger
// ones.
void Settings::SetSpinJacpotValue(SecuredDouble value) { Store().SetFloat(JackpotKey, value.AsFloat()); }
// Callers do the packing, and the number is stored as given. Day 19000 with 3 videos is 1900003:
// dividing by 100 gives the day, the remainder gives the count, which therefore has to stay below
// 100.
std::int64_t Settings::PresentVideoToday() { return PrefsGetLong(PresentVideoKey, 0); }
void Settings::SetPresentVideoToday(std::int64_t value) { PrefsSetLong(PresentVideoKey, value); }
double Settings::NextTimeResetShopVideo() { return shopVideoReset.Get(); }
void Settings::SetNextTimeResetShopVideo(double seconds) { shopVideoReset.Set(seconds); }
// The store holds a plain int; SecuredInt is just the type handed to callers.
SecuredInt Settings::ShopVideoCount() { return shopVideoCount.Get(); }
void Settings::SetShopVideoCount(SecuredInt value) { shopVideoCount.Set(value); }
double Settings::NextTimeGetRewardNotiVideo() { return notiVideoReward.Get(); }
void Settings::SetNextTimeGetRewardNotiVideo(double seconds) { notiVideoReward.Set(seconds); }
SecuredInt Settings::NotiVideoCount() { return notiVideoCount.Get(); }
void Settings::SetNotiVideoCount(SecuredInt value) { notiVideoCount.Set(value); }
bool Settings::ReceivedDiamondOfNoti() { return notiDiamond.Get(); }
void Settings::SetReceivedDiamondOfNoti(bool value) { notiDiamond.Set(value); }
int Settings::GetMoneyBoostExtendIndex(Text id) { return BoostExtension(id).Get(); }
void Settings::SetMoneyBoostExtendIndex(Text id, int index) { BoostExtension(id).Set(index); }

std::string Settings::Guid() {
  std::string guid = Store().GetString(GuidKey);
  // The first call makes the id and puts it in the store, so later calls return the same one. It
  // reaches the disk with the next Save; if the run ends before that, the next run makes another.
  if (guid.empty()) {
    guid = platform::Current().random->Uuid();
    Store().SetString(GuidKey, guid);
  }
  return guid;
}
double Settings::LastTimePlayed() { return lastPlayed.Get(); }
void Settings::SetLastTimePlayed(double seconds) { lastPlayed.Set(seconds); }
double Settings::LastTimeRate() { return lastRate.Get(); }
void Settings::SetLastTimeRate(double seconds) { lastRate.Set(seconds); }
int Settings::LastRateIndex() { return lastRateIndex.Get(); }
void Settings::SetLastRateIndex(int index) { lastRateIndex.Set(index); }
double Settings::LastTimeResetSpin() { return lastSpinReset.Get(); }
void Settings::SetLastTimeResetSpin(double seconds) { lastSpinReset.Set(seconds); }
int Settings::SpinCount() { return spinCount.Get(); }
void Settings::SetSpinCount(int count) { spinCount.Set(count); }
// Packed as day times 100 plus count, under a key of its own so that the two presents are counted
// apart.
std::int64_t Settings::NoelPresentVideoToday() { return PrefsGetLong(NoelPresentVideoKey, 0); }
void Settings::SetNoelPresentVideoToday(std::int64_t value) { PrefsSetLong(NoelPresentVideoKey, value); }
bool Settings::ShouldResetGame() { return shouldResetGame.Get(); }
void Settings::SetShouldResetGame(bool value) { shouldResetGame.Set(value); }
int Settings::UserABTestingIndex() { return abTestIndex.Get(); }
void Settings::SetUserABTestingIndex(int index) { abTestIndex.Set(index); }
float Settings::MusicVolume() { return musicVolume.Value(); }
void Settings::SetMusicVolume(float volume) { musicVolume.SetValue(volume); }
float Settings::SfxVolume() { return sfxVolume.Value(); }
void Settings::SetSfxVolume(float volume) { sfxVolume.SetValue(volume); }

}  // namespace Pellum
