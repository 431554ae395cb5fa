/*
 * Keeps the player's currencies, level and experience in the object behind DataStorage, and
 * publishes the profile to reflection by name. The add and spend methods read the balance, work
 * out the new one and hand it to the matching setter. That setter stores first and raises its
 * event afterwards, so a listener that reads the profile finds the new value. The shown figures
 * combine a balance with what Arriving still counts as on the way. Initialize has to run once,
 * before anything relies on PreviousVersion.
 */
#include "core/profile/Settings.h"

#include "core/device/Utils.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Arriving.h"
#include "core/storage/SettingsDataStorage.h"
#include "engine/reflection/Registry.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Pellum {
namespace {

// The event carries no data; listeners read the new value through the getters.
void Raise(EventType event) { EventDispatcher::Instance().Dispatch(event, nullptr); }

}  // namespace

// The names are plain strings, so renaming a C++ member does not rename its property. SetLockUI
// has two overloads and each use needs a cast to pick one: the bool form backs the property, the
// form with an id is the method.
void Settings::Register(engine::Registry& types) {
  types.Class<Settings>("Pellum.Settings")
      .Property("Diamond", Diamond, SetDiamond)
      .Property("TotalSpentDiamond", TotalSpentDiamond, SetTotalSpentDiamond)
      .Property("Ticket", Ticket, SetTicket)
      .Property("ShowTicket", ShowTicket)
      .Property("Candies", Candies, SetCandies)
      .Property("ShowCandies", ShowCandies)
      .Property("ShownDiamond", ShownDiamond)
      .Property("ShownTicket", ShownTicket)
      .Property("ShownCandies", ShownCandies)
      .Property("IsHalloween", IsHalloween)
      .Property("Level", Level, SetLevel)
      .Property("XP", XP, SetXP)
      .Property("Taps", Taps, SetTaps)
      .Property("NotFirstTime", NotFirstTime, SetNotFirstTime)
      .Property("LockUI", LockUI, static_cast<void (*)(bool)>(SetLockUI))
      .Property("LockCamera", LockCamera, SetLockCamera)
      .Property("IsDebugMode", IsDebugMode)
      .Property("China", China)
      .Property("PreviousVersion", PreviousVersion)
      .Property("CurrentVersion", CurrentVersion)
      .Property("LaunchCount", LaunchCount, SetLaunchCount)
      .Property("AndroidRated", AndroidRated, SetAndroidRated)
      .Property("MusicEnabled", MusicEnabled, SetMusicEnabled)
      .Property("SfxEnabled", SfxEnabled, SetSfxEnabled)
      .Property("VibrateEnabled", VibrateEnabled, SetVibrateEnabled)
      .Property("NotificationEnabled", NotificationEnabled, SetNotificationEnabled)
      .Property("StarterPackEndTime", StarterPackEndTime, SetStarterPackEndTime)
      .Property("StarterPackExpried", StarterPackExpried, SetStarterPackExpried)
      .Property("SpinJacpotValue", SpinJacpotValue, SetSpinJacpotValue)
      .Property("PresentVideoToday", PresentVideoToday, SetPresentVideoToday)
      .Property("NextTimeResetShopVideo", NextTimeResetShopVideo, SetNextTimeResetShopVideo)
      .Property("ShopVideoCount", ShopVideoCount, SetShopVideoCount)
      .Property("NextTimeGetRewardNotiVideo", NextTimeGetRewardNotiVideo, SetNextTimeGetRewardNotiVideo)
      .Property("NotiVideoCount", NotiVideoCount, SetNotiVideoCount)
      .Property("ReceivedDiamondOfNoti", ReceivedDiamondOfNoti, SetReceivedDiamondOfNoti)
      .Method("AddDiamond", AddDiamond)
      .Method("AddTicket", AddTicket)
      .Method("AddCandies", AddCandies)
      .Method("AddXp", AddXp)
      .Method("GetTutorial", GetTutorial)
      .Method("SetTutorial", SetTutorial)
      .Method("GetLockUI", GetLockUI)
      .Method("SetLockUI", static_cast<void (*)(Text, bool)>(SetLockUI))
      .Method("SaveCommonData", SaveCommonData);
}

void Settings::Initialize() {
  // Has to come before the next line, which overwrites the stored version. With nothing stored yet
  // it reads -1.
  previousVersion = CurrentVersion();
  SetCurrentVersion(Utils::GetAppVersionCode());
  // An absent count reads as 0, so the first launch stores 1. Calling Initialize twice in a run
  // would count the launch twice and make the previous version equal to the current one.
  SetLaunchCount(SecuredInt(LaunchCount()) + 1);
  // Flushes now, so the new count and version do not depend on a later SaveCommonData.
  platform::Current().preferences->Save();
}

IGameSettings& Settings::DataStorage() { return SettingsDataStorage::Instance(); }

SecuredDouble Settings::Diamond() { return DataStorage().Diamond(); }

void Settings::SetDiamond(SecuredDouble value) {
  DataStorage().SetDiamond(value);
  Raise(EventType::DiamondChanged);
}

void Settings::AddDiamond(SecuredDouble amount) {
  // The test looks at the amount before rounding, so one that rounds to 0 still gets through and
  // raises the event with the balance unchanged.
  if (amount > 0) SetDiamond(Diamond() + amount.Round());
}

SecuredDouble Settings::TotalSpentDiamond() { return DataStorage().TotalSpentDiamond(); }
void Settings::SetTotalSpentDiamond(SecuredDouble value) { DataStorage().SetTotalSpentDiamond(value); }

SecuredDouble Settings::Ticket() { return DataStorage().Ticket(); }

void Settings::SetTicket(SecuredDouble value) {
  DataStorage().SetTicket(value);
  // Nothing here turns this off again, so spending the last ticket leaves it set. It precedes the
  // event so that listeners already see it.
  if (value > 0) DataStorage().SetShowTicket(true);
  Raise(EventType::TicketChanged);
}

void Settings::AddTicket(SecuredDouble amount) {
  if (amount > 0) SetTicket(Ticket() + amount.Round());
}

void Settings::SpendTicket(SecuredDouble amount) {
  // The caller has to compare with Ticket() first: with 3 tickets, spending 5 hands -2 to the
  // setter.
  if (amount > 0) SetTicket(Ticket() - amount.Round());
}

bool Settings::ShowTicket() { return DataStorage().ShowTicket(); }

SecuredDouble Settings::Candies() { return DataStorage().Candies(); }

void Settings::SetCandies(SecuredDouble value) {
  DataStorage().SetCandies(value);
  Raise(EventType::CandiesChanged);
}

void Settings::AddCandies(SecuredDouble amount) {
  if (amount > 0) SetCandies(Candies() + amount.Round());
}

// Unlike SpendDiamond, this keeps no total of what was spent and reports nothing to Analytics.
void Settings::SpendCandies(SecuredDouble amount) {
  if (amount > 0) SetCandies(Candies() - amount.Round());
}

// With a balance of 50 and 20 on the way this gives 30. If 40 are then spent, the balance is 10
// and this gives 0, not -10.
SecuredDouble Settings::ShownDiamond() { return Arriving::Shown(Arriving::Counter::Diamond, Diamond()); }
SecuredDouble Settings::ShownTicket() { return Arriving::Shown(Arriving::Counter::Ticket, Ticket()); }
SecuredDouble Settings::ShownCandies() { return Arriving::Shown(Arriving::Counter::Candies, Candies()); }

SecuredInt Settings::Level() { return DataStorage().Level(); }

void Settings::SetLevel(SecuredInt value) {
  DataStorage().SetLevel(value);
  Raise(EventType::LevelChanged);
}

// Leaves the experience as it is; Reset is the separate step that clears it.
void Settings::LevelUp() { SetLevel(Level() + 1); }

SecuredDouble Settings::XP() { return DataStorage().XP(); }

void Settings::SetXP(SecuredDouble value) {
  DataStorage().SetXP(value);
  Raise(EventType::XpChanged);
}

// Does not compare the experience with any threshold, so levelling up is a separate call to
// LevelUp.
void Settings::AddXp(SecuredDouble amount) {
  if (amount > 0) SetXP(XP() + amount.Round());
}

// Goes through SetXP so that listeners get XpChanged. Level and currencies stay.
void Settings::Reset() { SetXP(0); }

std::int64_t Settings::Taps() { return DataStorage().Taps(); }
// Raises no event, so whoever displays the taps has to read them again.
void Settings::SetTaps(std::int64_t value) { DataStorage().SetTaps(value); }
bool Settings::NotFirstTime() { return DataStorage().NotFirstTime(); }
void Settings::SetNotFirstTime(bool value) { DataStorage().SetNotFirstTime(value); }

void Settings::SetLockUI(bool value) {
  // Setting the same value again is silent, so listeners hear of real changes only.
  if (lockUI == value) return;
  lockUI = value;
  Raise(EventType::LockUIChanged);
}

}  // namespace Pellum
