/*
 * Manages the two input edges of a binary node, whether the inputs are outside nodes or its own
 * plain numbers.
 */
#include "economy/formulas/TwoParamsEvaluator.h"

#include "engine/format/Format.h"

TwoParamsEvaluator::TwoParamsEvaluator(std::string name, IParameter* a, IParameter* b)
    : IParameter(std::move(name)) {
  SetInputs(a, b);
}

// The numbers become nodes inside this object, so the formulas read them just like outside inputs.
TwoParamsEvaluator::TwoParamsEvaluator(std::string name, SecuredDouble a, SecuredDouble b)
    : IParameter(std::move(name)), plainA("A", a), plainB("B", b) {
  SetInputs(&plainA, &plainB);
}

std::string TwoParamsEvaluator::Description() const {
  return engine::Format("{0} ({1}, A={2}, B={3})", Name(), GetType().name, a ? a->Name() : "",
                        b ? b->Name() : "");
}

void TwoParamsEvaluator::SetInputs(IParameter* newA, IParameter* newB) {
  // The two may be one node, so both old edges go before a new one is made.
  Refollow<IParameter>(b, nullptr);
  Refollow(a, newA);
  Refollow(b, newB);
}

void TwoParamsEvaluator::Forget(const IParameter& input) {
  // Both slots are tested, since one node may fill the two of them.
  if (a == &input) a = nullptr;
  if (b == &input) b = nullptr;
}
