#pragma once

#include "core/numbers/SecuredDouble.h"

/// Gold that was earned while the player was away, and has yet to be credited.
struct OfflineOffer {
  OfflineOffer() = default;
  OfflineOffer(double time, double realTime, SecuredDouble bonus, double since = 0)
      : since(since), realTime(realTime), time(time), bonus(bonus) {}

  /// Takes in a later absence, while this offer is still on screen.
  void Add(const OfflineOffer& other) {
    time += other.time;
    bonus += other.bonus;
  }

  /// The last time the city was active before the first of its absences, as the device tells seconds: with
  /// it, the city knows the offer again once its gold is credited.
  double since = 0;
  double realTime = 0;  ///< Seconds away.
  double time = 0;      ///< Seconds that earned gold.
  SecuredDouble bonus;
};
