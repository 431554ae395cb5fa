/*
 * Counts the wheel's spins and the wait for new ones, both kept in the secured settings so that
 * they survive a restart. The default counter refills completely, but only once it is empty; the
 * free counter gains one spin per wait. Step drives both: it raises "progress" for the countdown
 * and grants spins when the time to the next one drops below 0.
 */
#include "economy/wheel/SpinCounters.h"

#include <algorithm>

#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "engine/reflection/Registry.h"

using Pellum::Settings;

namespace {

// The constructor looks for this key to see whether a wait was ever stored, so it must be the one
// resetTime uses.
constexpr const char* DefaultResetKey = "__default_spin_reset_ts__";
constexpr double WaitAfterReset = 7;

}  // namespace

void ISpinCounter::Register(engine::Registry& types) {
  types.Enum<SpinOffer>("SpinOffer", {"None", "Video", "Free", "Gem"});
  types.Class<ISpinCounter, engine::Object>("ISpinCounter")
      .Property("MaxSpins", &ISpinCounter::MaxSpins)
      .Property("CurrentSpins", &ISpinCounter::CurrentSpins, &ISpinCounter::SetCurrentSpins)
      .Property("TimeToNextSpin", &ISpinCounter::TimeToNextSpin)
      .Property("ShowCountdown", &ISpinCounter::ShowCountdown)
      .Property("FreeSpinOffer", &ISpinCounter::FreeSpinOffer)
      .Property("ExtraSpinOffer", &ISpinCounter::ExtraSpinOffer)
      .Method("Reset", &ISpinCounter::Reset);
  types.Class<DefaultSpinCounter, ISpinCounter>("DefaultSpinCounter");
  types.Class<FreeSpinCounter, ISpinCounter>("FreeSpinCounter");
}

StoredSpinCounter::StoredSpinCounter(int maxSpins, double interval, const std::string& countKey,
                                     const std::string& timeKey)
    : maxSpins(maxSpins),
      interval(interval),
      count(countKey, Settings::SecuredPrefsGetInt, Settings::SecuredPrefsSetInt, maxSpins),
      resetTime(timeKey, Settings::SecuredPrefsGetDouble, Settings::SecuredPrefsSetDouble,
                TimeUtils::CurrentSeconds()) {}

double StoredSpinCounter::TimeToNextSpin() const {
  // With an interval of 3600 and a wait begun at 1000, 2600 is left at 2000, and -100 at 4700.
  return resetTime.Value() + interval - TimeUtils::CurrentSeconds();
}

void StoredSpinCounter::Reset() {
  // Moves the start back so that exactly WaitAfterReset seconds remain; the count stays as it is.
  resetTime.SetValue(TimeUtils::CurrentSeconds() - interval + WaitAfterReset);
}

void StoredSpinCounter::StoreCount(int spins) { count.SetValue(std::clamp(spins, 0, maxSpins)); }

void StoredSpinCounter::RestartWait() { resetTime.SetValue(TimeUtils::CurrentSeconds()); }

DefaultSpinCounter::DefaultSpinCounter()
    : StoredSpinCounter(MaxSpinCount, FreeSpinInterval, "__default_spin_count__", DefaultResetKey) {
  // Otherwise the wait would start over at every launch.
  if (CurrentSpins() == 0 && !Settings::SecuredPrefsHasKey(DefaultResetKey)) RestartWait();
}

DefaultSpinCounter& DefaultSpinCounter::Instance() {
  static DefaultSpinCounter instance;
  return instance;
}

void DefaultSpinCounter::SetCurrentSpins(int spins) {
  StoreCount(spins);
  // Only running out starts the wait; spending an earlier spin does not.
  if (CurrentSpins() == 0) RestartWait();
  OnChanged.Raise("spin");
}

void DefaultSpinCounter::Step(float /*dt*/) {
  if (CurrentSpins() != 0) return;
  OnChanged.Raise("progress");
  if (TimeToNextSpin() >= 0) return;
  SetCurrentSpins(MaxSpinCount);
  // SetCurrentSpins restarts the wait only at 0, so the refill does it here.
  RestartWait();
}

FreeSpinCounter::FreeSpinCounter()
    : StoredSpinCounter(MaxSpinCount, FreeSpinInterval, "__free_spin_count__", "__free_spin_reset_ts__") {}

FreeSpinCounter& FreeSpinCounter::Instance() {
  static FreeSpinCounter instance;
  return instance;
}

void FreeSpinCounter::SetCurrentSpins(int spins) {
  // Compares with the old count, so it must come before StoreCount. With a maximum of 3, going
  // from 3 to 2 starts the wait, 2 to 1 lets it run on, and 1 to 2 starts it again.
  if (CurrentSpins() == MaxSpinCount || spins > CurrentSpins()) RestartWait();
  StoreCount(spins);
  OnChanged.Raise("spin");
}

void FreeSpinCounter::Step(float /*dt*/) {
  if (TimeToNextSpin() >= 0 || CurrentSpins() < MaxSpinCount) OnChanged.Raise("progress");
  // The wait restarts from now, so a long absence earns one spin, not several. At the maximum,
  // StoreCount clamps the extra spin away and only the wait starts again.
  if (TimeToNextSpin() < 0) SetCurrentSpins(CurrentSpins() + 1);
}
