#pragma once

#include "core/numbers/SecuredDouble.h"

/// Gold that was earned while the player was away, and has yet to be credited.
struct OfflineOffer {
  OfflineOffer() = default;
  OfflineOffer(double time, double realTime, SecuredDouble bonus)
      : realTime(realTime), time(time), bonus(bonus) {}

  /// Takes in a later absence, while this offer is still on screen.
  void Add(const OfflineOffer& other) {
    time += other.time;
    bonus += other.bonus;
  }

  double realTime = 0;  ///< Seconds away.
  double time = 0;      ///< Seconds that earned gold.
  SecuredDouble bonus;
};
