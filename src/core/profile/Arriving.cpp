/*
 * Keeps one running sum per counter of what is on the way: Add raises it, Land lowers it, Shown
 * subtracts it.
 */
#include "core/profile/Arriving.h"

#include <array>

namespace Pellum {
namespace {

std::array<SecuredDouble, 4> onTheWay;

SecuredDouble& Slot(Arriving::Counter counter) { return onTheWay.at(static_cast<std::size_t>(counter)); }

}  // namespace

SecuredDouble Arriving::Of(Counter counter) { return Slot(counter); }

SecuredDouble Arriving::Shown(Counter counter, SecuredDouble balance) {
  return SecuredDouble::Max(balance - Of(counter), 0);
}

void Arriving::Add(Counter counter, SecuredDouble amount) { Slot(counter) = Slot(counter) + amount; }

void Arriving::Land(Counter counter, SecuredDouble amount) {
  // Landing 5 with 3 on the way leaves 0, not -2, which Shown would add to the balance.
  Slot(counter) = SecuredDouble::Max(Slot(counter) - amount, 0);
}

}  // namespace Pellum
