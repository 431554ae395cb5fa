/*
 * Builds the table rows from which a parameter set makes its nodes and connects them. Each row
 * carries two steps: create makes a node without its inputs, and wire hands it the nodes found for
 * its input names. Keeping the steps apart lets a row name an input that is declared below it. The
 * Wire overloads hold what differs between families of node, and Row picks one at compile time
 * from the node's class.
 */
#include "economy/formulas/ParameterDeclaration.h"

#include "economy/formulas/BridgeParameter.h"
#include "economy/formulas/Evaluators.h"
#include "economy/formulas/TopHouseEvaluator.h"
#include "economy/formulas/TwoParamsEvaluator.h"

namespace declare {
namespace {

using Inputs = ParameterDeclaration::Inputs;

// Leaves have no inputs. This overload lets Row serve them in the same way as the computed nodes.
void Wire(AbstractParameter&, const Inputs&) {}

// Also serves ClampedParameter, which derives from BridgeParameter. The list must hold at least
// one node.
void Wire(BridgeParameter& bridge, const Inputs& inputs) { bridge.SetSource(inputs[0]); }

void Wire(AbstractEvaluator& evaluator, const Inputs& inputs) {
  for (IParameter* input : inputs) evaluator.AddParameter(*input);
}

// The order of the names decides the roles: Div(name, a, b) divides the first by the second.
void Wire(TwoParamsEvaluator& evaluator, const Inputs& inputs) {
  evaluator.SetA(inputs[0]);
  evaluator.SetB(inputs[1]);
}

void Wire(TopHouseEvaluator& topHouse, const Inputs& inputs) {
  // If the target is not an AbstractEvaluator the cast gives null, and the node then has no leader
  // and reads as an empty SecuredDouble.
  topHouse.SetTotalIncome(dynamic_cast<AbstractEvaluator*>(inputs[0]));
}

/// A `Node` that is constructed from its name and `arguments`.
template <class Node>
ParameterDeclaration Row(const char* kind, Name name, InputNames inputs, auto... arguments) {
  // The lambda copies the name and the arguments, so the row may outlive the caller's strings and
  // create may run more than once. The static_cast in wire is not checked: a row's wire must be
  // given a node made by that same row's create.
  return {kind, name, [=] { return std::make_unique<Node>(name, arguments...); }, std::move(inputs),
          [](IParameter& node, const Inputs& found) { Wire(static_cast<Node&>(node), found); }};
}

}  // namespace

ParameterDeclaration Settable(Name name, double value) {
  return Row<Parameter>("ParameterAttribute", name, {}, value);
}

ParameterDeclaration Constant(Name name, float value) {
  return Row<ConstantParameter>("ConstantParameterAttribute", name, {}, value);
}

ParameterDeclaration Bound(Name name, float min, float max) {
  return Row<BoundParameter>("BoundParameterAttribute", name, {}, min, max);
}

ParameterDeclaration Bridge(Name name, Name source) {
  // The source is null at first because its node may not exist yet; Wire sets it.
  return Row<BridgeParameter>("BridgeParameterAttribute", name, {source}, nullptr, 0);
}

ParameterDeclaration Clamped(Name name, Name source, float min, float max) {
  return Row<ClampedParameter>("ClampedParameterAttribute", name, {source}, nullptr, min, max);
}

ParameterDeclaration Sum(Name name, InputNames inputs) {
  return Row<SumEvaluator>("SumAttribute", name, std::move(inputs));
}

ParameterDeclaration Product(Name name, InputNames inputs) {
  return Row<ProductEvaluator>("ProductAttribute", name, std::move(inputs));
}

ParameterDeclaration AdaptProduct(Name name, InputNames inputs) {
  return Row<AdaptProductEvaluator>("AdaptProductAttribute", name, std::move(inputs));
}

// Row passes its extra arguments to the constructor, but the constant goes in through
// SetConstValue. So create is replaced here, while the kind, inputs and wire that Row made stay.
ParameterDeclaration OneSum(Name name, InputNames inputs, float constant) {
  ParameterDeclaration row = Row<OneSumEvaluator>("OneSumAttribute", name, std::move(inputs));
  row.create = [=] {
    auto sum = std::make_unique<OneSumEvaluator>(name);
    sum->SetConstValue(constant);
    return sum;
  };
  return row;
}

ParameterDeclaration Min(Name name, Name a, Name b) {
  return Row<MinEvaluator>("MinAttribute", name, {a, b});
}

ParameterDeclaration Max(Name name, Name a, Name b) {
  return Row<MaxEvaluator>("MaxAttribute", name, {a, b});
}

ParameterDeclaration Div(Name name, Name a, Name b) {
  return Row<DivEvaluator>("DivAttribute", name, {a, b});
}

ParameterDeclaration Subtract(Name name, Name a, Name b) {
  return Row<SubtractEvaluator>("SubtractAttribute", name, {a, b});
}

ParameterDeclaration Pow(Name name, Name a, Name b) {
  return Row<PowEvaluator>("PowAttribute", name, {a, b});
}

ParameterDeclaration TopHouse(Name name, Name target) {
  return Row<TopHouseEvaluator>("TopHouseAttribute", name, {target});
}

}  // namespace declare
