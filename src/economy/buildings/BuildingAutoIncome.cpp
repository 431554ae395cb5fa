/*
 * Multiplies gold a second by the cycle length and the cycles paid, reading its inputs by position
 * from the list that the constructor fills.
 */
#include "economy/buildings/BuildingAutoIncome.h"

#include <algorithm>
#include <cmath>

namespace {

// The order must match the constructor's list, because Compute indexes the inputs with these
// names.
enum Input { Lit, AutoCollected, GoldPerSecond, Duration, Period, InputCount };

}  // namespace

BuildingAutoIncome::BuildingAutoIncome(IParameter& value, IParameter& duration, IParameter& period) {
  for (IParameter* input :
       std::initializer_list<IParameter*>{&lit, &autoCollected, &value, &duration, &period}) {
    AddParameter(*input);
  }
}

// A period of 12 and a duration of 5 give floor(2.4) = 2 cycles when collected automatically,
// otherwise 1. A period of 4 gives 0 either way.
double BuildingAutoIncome::Cycles(double period, double duration, bool autoCollected) {
  const double cycles = std::floor(period / duration);
  return autoCollected ? cycles : std::min(cycles, 1.0);
}

double BuildingAutoIncome::Compute() const {
  const auto& inputs = Parameters();
  if (inputs.size() < InputCount || !inputs[Lit]->IsOn()) return 0;
  const double duration = inputs[Duration]->Value();
  return inputs[GoldPerSecond]->Value() * duration *
         Cycles(inputs[Period]->Value(), duration, inputs[AutoCollected]->IsOn());
}
