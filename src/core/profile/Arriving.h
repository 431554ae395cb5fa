#pragma once

#include "core/numbers/SecuredDouble.h"

namespace Pellum {

/// What is already in the player's balances but still flying to its counter in the header. A counter shows
/// its balance less what is on the way to it, so that a save holds every reward while the figure climbs only
/// as the icons land.
class Arriving {
public:
  enum class Counter { Gold, Diamond, Ticket, Candies };

  static SecuredDouble Of(Counter counter);
  /// What the counter shows of `balance`: never below nothing, when some of it was spent on the way.
  static SecuredDouble Shown(Counter counter, SecuredDouble balance);
  static void Add(Counter counter, SecuredDouble amount);
  /// The counter shows it from now on.
  static void Land(Counter counter, SecuredDouble amount);
};

}  // namespace Pellum
