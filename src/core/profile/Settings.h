#pragma once

#include <cstdint>
#include <string>

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredInt.h"
#include "core/profile/PrefsAccess.h"
#include "core/storage/IGameSettings.h"

class BlockData;

namespace engine {
class Registry;
}

namespace Pellum {

/// Everything the game keeps about the player outside the cities. Setters change memory only;
/// `SaveCommonData` writes it all. A damaged entry is logged and reads as its default. Times are device
/// seconds since 1970.
class Settings : public PrefsAccess {
public:
  static constexpr bool IsDebugMode() { return false; }
  static constexpr bool China() { return false; }

  static void Register(engine::Registry& types);

  /// Once a launch: counts it, and notes the version that ran before.
  static void Initialize();
  /// The last step of every save. Throws when "settings.dat" cannot be written.
  static void SaveCommonData();
  static IGameSettings& DataStorage();

  // Currencies. Amounts are rounded, and ignored unless above 0. Spending does not check the balance.

  static SecuredDouble Diamond();
  static void SetDiamond(SecuredDouble value);
  static void AddDiamond(SecuredDouble amount);
  static void SpendDiamond(SecuredDouble amount);
  static SecuredDouble TotalSpentDiamond();
  static void SetTotalSpentDiamond(SecuredDouble value);

  static SecuredDouble Ticket();
  static void SetTicket(SecuredDouble value);
  static void AddTicket(SecuredDouble amount);
  static void SpendTicket(SecuredDouble amount);
  /// True from the first ticket on.
  static bool ShowTicket();

  static SecuredDouble Candies();
  static void SetCandies(SecuredDouble value);
  static void AddCandies(SecuredDouble amount);
  static void SpendCandies(SecuredDouble amount);
  /// During Halloween, and for as long afterwards as the candies can buy something.
  static bool ShowCandies();
  /// What the header's counters show: the balances less what is still flying to them.
  static SecuredDouble ShownDiamond();
  static SecuredDouble ShownTicket();
  static SecuredDouble ShownCandies();
  static bool IsHalloween();

  // Progress

  static SecuredInt Level();
  static void SetLevel(SecuredInt value);
  static void LevelUp();
  static SecuredDouble XP();
  static void SetXP(SecuredDouble value);
  static void AddXp(SecuredDouble amount);
  /// Sets the experience to 0.
  static void Reset();
  static std::int64_t Taps();
  static void SetTaps(std::int64_t value);
  static bool NotFirstTime();
  static void SetNotFirstTime(bool value);

  static bool GetTutorial(int index);
  static void SetTutorial(int index, bool done);
  static bool GetLockUI(Text id);
  static void SetLockUI(Text id, bool value);
  static bool GetUnlockedBlock(const BlockData& block);
  static void SetUnlockedBlock(const BlockData& block, bool unlocked);

  // This session only

  /// Set while the tutorial leads the player.
  static bool LockUI() { return lockUI; }
  static void SetLockUI(bool value);
  static bool LockCamera() { return lockCamera; }
  static void SetLockCamera(bool value) { lockCamera = value; }
  /// -1 on a first launch.
  static int PreviousVersion() { return previousVersion; }

  // The installation

  static int LaunchCount();
  static void SetLaunchCount(int value);
  static int CurrentVersion();
  static void SetCurrentVersion(int value);
  static bool AndroidRated();
  static void SetAndroidRated(bool value);

  static bool MusicEnabled();
  static void SetMusicEnabled(bool value);
  static bool SfxEnabled();
  static void SetSfxEnabled(bool value);
  static bool VibrateEnabled();
  static void SetVibrateEnabled(bool value);
  static bool NotificationEnabled();
  static void SetNotificationEnabled(bool value);

  /// False when the camera has no saved place in that city.
  static bool GetLastCamPos(Text cityId, engine::Vec3& position);
  static void SetLastCamPos(Text cityId, engine::Vec3 position);
  static void DeleteLastCamPos(Text cityId);

  // Offers. An end time that was never set is just below 0.

  static double StarterPackEndTime();
  static void SetStarterPackEndTime(double seconds);
  static bool StarterPackExpried();
  static void SetStarterPackExpried(bool value);
  static double GetIAPPackEndTime(Text id);
  static void SetIAPPackEndTime(Text id, double seconds);
  static int GetIAPPackLastChance(Text id);
  static void SetIAPPackLastChance(Text id, int count);
  static bool GetIAPPackSaleExpired(Text id, bool defaultValue);
  static void SetIAPPackSaleExpired(Text id, bool expired);

  // Rewards

  /// -1 until it is set.
  static SecuredDouble SpinJacpotValue();
  static void SetSpinJacpotValue(SecuredDouble value);
  /// The day's number times 100, plus that day's count.
  static std::int64_t PresentVideoToday();
  static void SetPresentVideoToday(std::int64_t value);
  static double NextTimeResetShopVideo();
  static void SetNextTimeResetShopVideo(double seconds);
  static SecuredInt ShopVideoCount();
  static void SetShopVideoCount(SecuredInt value);
  static double NextTimeGetRewardNotiVideo();
  static void SetNextTimeGetRewardNotiVideo(double seconds);
  static SecuredInt NotiVideoCount();
  static void SetNotiVideoCount(SecuredInt value);
  static bool ReceivedDiamondOfNoti();
  static void SetReceivedDiamondOfNoti(bool value);
  static int GetMoneyBoostExtendIndex(Text id);
  static void SetMoneyBoostExtendIndex(Text id, int index);

  // Kept for saves and tools that may read them; the game itself neither reads nor writes these.

  /// Made and stored on the first read.
  static std::string Guid();
  static double LastTimePlayed();
  static void SetLastTimePlayed(double seconds);
  static double LastTimeRate();
  static void SetLastTimeRate(double seconds);
  /// -1 until it is set.
  static int LastRateIndex();
  static void SetLastRateIndex(int index);
  static double LastTimeResetSpin();
  static void SetLastTimeResetSpin(double seconds);
  static int SpinCount();
  static void SetSpinCount(int count);
  /// The Christmas present's form of `PresentVideoToday`.
  static std::int64_t NoelPresentVideoToday();
  static void SetNoelPresentVideoToday(std::int64_t value);
  static bool ShouldResetGame();
  static void SetShouldResetGame(bool value);
  static int UserABTestingIndex();
  static void SetUserABTestingIndex(int index);
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float SfxVolume();
  static void SetSfxVolume(float volume);
  /// Keys kept from when Halloween's dates were stored rather than designed; nothing reads them now.
  static constexpr const char* HalloweenStartTimeKey = "HALLOWEEN_START_TIME";
  static constexpr const char* HalloweenExpiredKey = "HALLOWEEN_EXPIRED";

  // This session only, and likewise unused.

  static inline bool ResetUnlockedBlockPrestige = false;
  static inline int TodaySessionCount = 0;
  static inline bool GameUpdated = false;
  static inline bool GameFirstLaunch = false;
  static inline bool PolicyChecked = false;
  static inline bool PolicyAdsRestricted = false;

private:
  static bool GetUnlockedBlock(int blockIndex, int cityIndex);
  static void SetUnlockedBlock(int blockIndex, int cityIndex, bool unlocked);

  static inline bool lockUI = false;
  static inline bool lockCamera = false;
  static inline int previousVersion = -1;
};

}  // namespace Pellum
