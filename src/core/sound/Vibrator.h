/*
 * Maps haptic patterns to fixed pulse lengths in milliseconds. Painting and dropping cubes are
 * throttled, each by its own timestamp, so one doesn't hold back the other; the other patterns
 * vibrate on every call.
 */
#pragma once

/// The haptic patterns. The caller checks whether the player wants them.
class Vibrator {
public:
  static constexpr int SupportLevel = 0;

  static void Tap() { Vibrate(40); }
  static void Upgrade() { Vibrate(25); }
  static void GearSuccess() { Vibrate(45); }
  static void GearIncredible() { Vibrate(75); }
  static void Select() { Vibrate(50); }
  static void Peek() { Vibrate(45); }
  static void Pop() { Vibrate(75); }
  static void Success() { Vibrate(45); }
  static void Cancel() { Vibrate(60); }
  static void Fail() { Vibrate(75); }
  static void PaintCube() { Throttled(25, lastPaintTs); }
  static void DropCube() { Throttled(50, lastDropTs); }

private:
  static void Vibrate(int milliseconds);
  static void Throttled(int milliseconds, double& lastTs);

  // Seconds by the clock of TimeUtils::CurrentSeconds at the last accepted pulse, written by
  // Throttled through its reference parameter.
  static inline double lastPaintTs = 0;
  static inline double lastDropTs = 0;
};
