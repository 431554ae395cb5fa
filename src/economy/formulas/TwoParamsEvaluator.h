/*
 * Computes a value from two input nodes, with one small class for each operation. The results are
 * not cached: a change in either input just passes on as Changed, and whoever then reads Value
 * runs the formula anew, down through the inputs.
 */
#pragma once

#include <string>

#include "economy/formulas/Parameter.h"

/// A node that is computed from two inputs on every read. An input that is missing reads as 0.
class TwoParamsEvaluator : public IParameter {
public:
  TwoParamsEvaluator(std::string name, IParameter* a, IParameter* b);
  explicit TwoParamsEvaluator(std::string name, SecuredDouble a = {}, SecuredDouble b = {});

  // The operations below override this with their formula, so the stored number is what the base
  // class alone returns.
  SecuredDouble Value() const override { return value; }
  void SetValue(SecuredDouble newValue) override { value = newValue; }
  std::string Description() const override;

  IParameter* A() const { return a; }
  IParameter* B() const { return b; }
  // Goes through SetInputs with the other input unchanged, so both edges are taken down and made
  // again.
  void SetA(IParameter* input) { SetInputs(input, b); }
  void SetB(IParameter* input) { SetInputs(a, input); }

protected:
  SecuredDouble ValueA() const { return a ? a->Value() : SecuredDouble(); }
  SecuredDouble ValueB() const { return b ? b->Value() : SecuredDouble(); }

private:
  void SetInputs(IParameter* newA, IParameter* newB);
  void Forget(const IParameter& input) override;

  // Plain pointers that own nothing; Forget clears them when an input is destroyed.
  IParameter* a = nullptr;
  IParameter* b = nullptr;
  SecuredDouble value;
  Parameter plainA{"A"};  ///< The inputs, when plain numbers are given.
  Parameter plainB{"B"};
};

class MinEvaluator final : public TwoParamsEvaluator {
public:
  using TwoParamsEvaluator::TwoParamsEvaluator;
  // A missing input takes part as 0: with A missing and B at 7 the result is 0, not 7.
  SecuredDouble Value() const override { return SecuredDouble::Min(ValueA(), ValueB()); }
};

class MaxEvaluator final : public TwoParamsEvaluator {
public:
  using TwoParamsEvaluator::TwoParamsEvaluator;
  SecuredDouble Value() const override { return SecuredDouble::Max(ValueA(), ValueB()); }
};

class SubtractEvaluator final : public TwoParamsEvaluator {
public:
  using TwoParamsEvaluator::TwoParamsEvaluator;
  // The result may fall below zero: 3 and 5 give -2.
  SecuredDouble Value() const override { return ValueA() - ValueB(); }
};

class DivEvaluator final : public TwoParamsEvaluator {
public:
  using TwoParamsEvaluator::TwoParamsEvaluator;
  // A is divided by B: 10 and 4 give 2.5.
  SecuredDouble Value() const override { return ValueA() / ValueB(); }
};

class PowEvaluator final : public TwoParamsEvaluator {
public:
  using TwoParamsEvaluator::TwoParamsEvaluator;
  // A is the base and B the exponent: 2 and 3 give 8.
  SecuredDouble Value() const override { return ValueA().Pow(ValueB()); }
};
