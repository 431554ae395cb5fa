/*
 * Passes pulses to Android and drops throttled ones that come less than TapticRate seconds after
 * the last accepted one.
 */
#include "core/sound/Vibrator.h"

#include "core/config/GlobalConfig.h"
#include "core/device/UtilsAndroid.h"
#include "core/time/TimeUtils.h"

void Vibrator::Vibrate(int milliseconds) { VibratorAndroid::Vibrate(milliseconds); }

void Vibrator::Throttled(int milliseconds, double& lastTs) {
  const double now = TimeUtils::CurrentSeconds();
  if (now - lastTs < GlobalConfig::Instance().TapticRate) return;
  // Dropped calls leave the timestamp alone, so a steady stream of calls still gets through at
  // intervals.
  lastTs = now;
  Vibrate(milliseconds);
}
