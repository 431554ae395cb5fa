/*
 * Finds the leading building again whenever the total changes, and tells followers only if the
 * leader is another node.
 */
#include "economy/formulas/TopHouseEvaluator.h"

namespace {

IParameter* HighestIncome(const AbstractEvaluator& total) {
  IParameter* best = nullptr;
  double highest = 0;
  for (const IParameter* input : total.Parameters()) {
    const auto* block = dynamic_cast<const AbstractEvaluator*>(input);
    // Direct inputs that are not evaluators hold no buildings and are passed over.
    if (!block) continue;
    for (IParameter* building : block->Parameters()) {
      // The first building is taken whatever its income, and a tie keeps the earlier one: 5, 9, 9
      // picks the second.
      if (const double income = building->Value(); !best || income > highest) {
        best = building;
        highest = income;
      }
    }
  }
  return best;
}

}  // namespace

void TopHouseEvaluator::SetCurrent(IParameter* node) {
  if (node == current) return;
  current = node;
  Changed.Raise(*this);
}

void TopHouseEvaluator::SetTotalIncome(AbstractEvaluator* total) {
  Refollow(totalIncome, total);
  OnParameterChanged();
}

void TopHouseEvaluator::OnParameterChanged() {
  SetCurrent(totalIncome ? HighestIncome(*totalIncome) : nullptr);
}
