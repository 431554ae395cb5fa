/*
 * Computes nodes from their inputs and caches the result. A change in an input marks the cache
 * stale and is passed on at once through Changed, but Compute runs only at the next read, so
 * several changes in a row cost one computation.
 */
#include "economy/formulas/Evaluators.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "platform/Log.h"

SecuredDouble AbstractEvaluator::Evaluate() const {
  if (dirty) {
    value = Compute();
    dirty = false;
  }
  return value;
}

void AbstractEvaluator::SetValue(SecuredDouble) {
  platform::log::Error("Setting value for Evaluator is not allowed");
}

// Each input counts once, as a repeat would be summed or multiplied twice.
void AbstractEvaluator::AddParameter(IParameter& input) {
  if (std::ranges::find(parameters, &input) != parameters.end()) {
    platform::log::Error(engine::Format("[{0}] already contains {1}", Description(), input.Description()));
    return;
  }
  Follow(input);
  parameters.push_back(&input);
  OnParameterChanged();
}

void AbstractEvaluator::RemoveParameter(IParameter& input) {
  Unfollow(input);
  std::erase(parameters, &input);
  OnParameterChanged();
}

void AbstractEvaluator::RemoveAllParameters() {
  for (IParameter* input : parameters) Unfollow(*input);
  parameters.clear();
  OnParameterChanged();
}

std::string AbstractEvaluator::Describe(std::string_view operation) const {
  std::string inputs;
  for (const IParameter* input : parameters) {
    if (input != parameters.front()) inputs += ',';
    inputs += input->Description();
  }
  return engine::Format("{0}({1})", operation, inputs);
}

void AbstractEvaluator::OnParameterChanged() {
  dirty = true;
  Changed.Raise(*this);
}

// Called for an input that goes away: its pointer is dropped and the value recomputed at the next
// read, without raising Changed.
void AbstractEvaluator::Forget(const IParameter& input) {
  std::erase(parameters, &input);
  dirty = true;
}

double SumEvaluator::Compute() const {
  double sum = 0;
  for (const IParameter* input : Parameters()) sum += input->Value();
  return sum;
}

double ProductEvaluator::Compute() const {
  double product = 1;
  for (const IParameter* input : Parameters()) product *= input->Value();
  return product;
}

// Inputs of 1 or less are ignored: 2, 3 and 0.5 give 1 + 1 + 2 = 4.
double AdaptProductEvaluator::Compute() const {
  double stacked = 1;
  for (const IParameter* input : Parameters()) {
    if (const double multiplier = input->Value(); multiplier > 1) stacked += multiplier - 1;
  }
  return stacked;
}

// The constant is added in the body because the member is constructed only after the base class.
OneSumEvaluator::OneSumEvaluator(std::string name) : SumEvaluator(std::move(name)) { AddParameter(oneParam); }
