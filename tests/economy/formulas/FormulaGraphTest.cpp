/*
 * Checks the nodes of the formula graph one kind at a time, then how changes travel between them.
 * A change is passed on at once to whatever listens, while values are computed on the next read
 * and kept until something changes again. Nodes refer to their inputs without owning them, so the
 * tests also cover inputs that are replaced or destroyed first. Misuse is either logged or thrown,
 * depending on the node.
 */
#include <deque>
#include <stdexcept>
#include <vector>

#include "economy/EconomyTest.h"
#include "economy/formulas/BridgeParameter.h"
#include "economy/formulas/ParameterValve.h"
#include "economy/formulas/TwoParamsEvaluator.h"

namespace {

using FormulaGraph = EngineTest;

struct CountedLeaf : AbstractParameter {
  // Each computation that reaches the leaf is counted here, which shows whether a node above it
  // used its kept value.
  SecuredDouble Value() const override { return ++reads, AbstractParameter::Value(); }
  void SetValue(SecuredDouble value) override { Store(value); }

  mutable int reads = 0;
};

template <class Evaluator>
double Over(std::vector<double> values) {
  // The evaluator refers to these inputs, and a deque leaves its elements in place as it grows,
  // where a vector could move them. Being declared first, they also outlive the evaluator.
  std::deque<Parameter> inputs;
  Evaluator evaluator;
  for (const double value : values) evaluator.AddParameter(inputs.emplace_back(value));
  return evaluator.Value();
}

TEST_F(FormulaGraph, EachKindOfNodeComputesItsFormula) {
  EXPECT_EQ(Over<SumEvaluator>({}), 0);
  EXPECT_EQ(Over<SumEvaluator>({2, 3}), 5);
  EXPECT_EQ(Over<ProductEvaluator>({}), 1);
  EXPECT_EQ(Over<ProductEvaluator>({2, 3}), 6);
  EXPECT_EQ(Over<OneSumEvaluator>({0.5}), 1.5);
  // Each input adds its part above 1, so 1.5 and 2 give 1 + 0.5 + 1 = 2.5. An input below 1 adds
  // nothing instead of subtracting, so 0.5 and 3 give 3.
  EXPECT_EQ(Over<AdaptProductEvaluator>({1.5, 2}), 2.5);
  EXPECT_EQ(Over<AdaptProductEvaluator>({0.5, 3}), 3);
  EXPECT_EQ(MinEvaluator("", 6, 2).Value(), 2);
  EXPECT_EQ(MaxEvaluator("", 6, 2).Value(), 6);
  EXPECT_EQ(SubtractEvaluator("", 6, 2).Value(), 4);
  EXPECT_EQ(DivEvaluator("", 6, 2).Value(), 3);
  EXPECT_EQ(PowEvaluator("", 6, 2).Value(), 36);

  // The bounds are crossed, with 3 given before 2, and the outcome is still defined: 5 comes out
  // as 3.
  BoundParameter inverted("", 3, 2);
  inverted.SetValue(5);
  EXPECT_EQ(inverted.Value(), 3);
}

TEST_F(FormulaGraph, EveryChangeIsPassedOnButComputedOnlyOnTheNextRead) {
  CountedLeaf leaf;
  SumEvaluator inner;
  ProductEvaluator outer;
  inner.AddParameter(leaf);
  outer.AddParameter(inner);
  const Counter changes(outer.Changed);

  leaf.SetValue(4);
  leaf.SetValue(4);
  // Setting an equal value still counts as a change, and the second one is passed on although
  // nobody read the node in between.
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(leaf.reads, 0);
  EXPECT_EQ(outer.Value(), 4);
  EXPECT_EQ(outer.Value(), 4);
  EXPECT_EQ(leaf.reads, 1);
}

TEST_F(FormulaGraph, MisuseIsLoggedAndChangesNothing) {
  ConstantParameter two("Two", 2);
  SumEvaluator sum("Total");
  sum.AddParameter(two);
  const Counter changes(sum.Changed);

  sum.AddParameter(two);
  sum.SetValue(9);
  EXPECT_EQ(changes.count, 0);
  // The constant refuses the new value but still raises Changed, so listeners must not take the
  // event as proof of a different value.
  two.SetValue(9);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(sum.Value(), 2);
  EXPECT_EQ(sum.LongDescription(), "SUM(Two (ConstantParameter))");
  EXPECT_EQ(Logged("[Total (SumEvaluator)] already contains Two (ConstantParameter)"), 1);
  EXPECT_EQ(Logged("Setting value for Evaluator is not allowed"), 1);
  EXPECT_EQ(Logged("Cannot change value of ConstantParameter"), 1);
}

TEST_F(FormulaGraph, ABridgeFollowsOnlyItsPresentSource) {
  Parameter first(1), second(20);
  BridgeParameter bridge("", nullptr, 7);
  EXPECT_EQ(bridge.Value(), 7);
  bridge.SetSource(&first);
  // Setting a new source has to let go of the old one, or the change of first below would still be
  // passed on.
  bridge.SetSource(&second);
  const Counter changes(bridge.Changed);
  first.SetValue(2);
  EXPECT_EQ(changes.count, 0);

  ClampedParameter clamped("", &second, 0, 10);
  clamped.SetValue(30);
  EXPECT_EQ(clamped.Value(), 10);
  // The clamp applies when its own value is read. The source behind it receives the full 30, and
  // the bridge shows that.
  EXPECT_EQ(bridge.Value(), 30);
  EXPECT_EQ(changes.count, 1);
  EXPECT_THROW(bridge.SetValue(1), std::logic_error);
}

TEST_F(FormulaGraph, AValveCopiesWhileReleasedAndPinsWhileBlocked) {
  Parameter source(3), target(1);
  ParameterValve valve(source, target);
  valve.Release();
  // A second release must not subscribe again, or one change of the source would be copied twice.
  valve.Release();
  EXPECT_EQ(target.Value(), 3);
  const Counter copies(target.Changed);
  source.SetValue(4);
  EXPECT_EQ(copies.count, 1);

  valve.Block(1);
  source.SetValue(5);
  EXPECT_EQ(target.Value(), 1);
}

TEST_F(FormulaGraph, AnEdgeGoesWithEitherOfItsEnds) {
  Parameter lasting(2);
  SumEvaluator first, second, total;
  total.AddParameter(first);
  total.AddParameter(second);
  first.AddParameter(lasting);
  DivEvaluator ratio("", &total, &lasting);

  // Reads the whole graph as soon as anything in it changes.
  engine::Object listener;
  double seen = 0;
  ratio.Changed.Subscribe(&listener, [&] { seen = ratio.Value(); });
  {
    Parameter power(5);
    ProductEvaluator bulb;
    bulb.AddParameter(power);
    bulb.AddParameter(lasting);
    first.AddParameter(bulb);
    second.AddParameter(bulb);
    // With power 5 and lasting 2, bulb is 10. Total is (2 + 10) + 10 = 22, and the ratio 22 / 2 =
    // 11.
    EXPECT_EQ(seen, 11);
  }
  // Leaving the block destroys bulb and then power, and the listener reads the graph as they go.
  // Only lasting remains in total, so the ratio is 2 / 2 = 1.
  EXPECT_EQ(seen, 1);
  lasting.SetValue(3);
  EXPECT_EQ(total.Value(), 3);
}

}  // namespace
