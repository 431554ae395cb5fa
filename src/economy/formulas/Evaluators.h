#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/formulas/Parameter.h"

/// A node that is computed from a list of inputs.
class IEvaluator : public IParameter {
public:
  virtual SecuredDouble Evaluate() const = 0;
  virtual const std::vector<IParameter*>& Parameters() const = 0;

protected:
  using IParameter::IParameter;
};

/// An evaluator that passes changes on at once, but recomputes only when it is next read.
class AbstractEvaluator : public IEvaluator {
public:
  explicit AbstractEvaluator(std::string name = {}) : IEvaluator(std::move(name)) {}

  SecuredDouble Evaluate() const final;
  const std::vector<IParameter*>& Parameters() const final { return parameters; }
  SecuredDouble Value() const final { return Evaluate(); }
  void SetValue(SecuredDouble value) override;
  virtual std::string LongDescription() const { return Description(); }
  virtual void Wakeup() {}

  /// Refuses, with an error, a node that is an input already.
  void AddParameter(IParameter& input);
  void RemoveParameter(IParameter& input);
  void RemoveAllParameters();
  void TriggerChanged() { Changed.Raise(*this); }

protected:
  virtual double Compute() const = 0;
  /// "operation(a,b,c)"
  std::string Describe(std::string_view operation) const;

private:
  void OnParameterChanged() final;
  void Forget(const IParameter& input) final;

  std::vector<IParameter*> parameters;
  mutable SecuredDouble value;
  mutable bool dirty = true;
};

class SumEvaluator : public AbstractEvaluator {
public:
  using AbstractEvaluator::AbstractEvaluator;
  std::string LongDescription() const override { return Describe("SUM"); }

private:
  double Compute() const override;
};

class ProductEvaluator final : public AbstractEvaluator {
public:
  using AbstractEvaluator::AbstractEvaluator;
  std::string LongDescription() const override { return Describe("Product"); }

private:
  double Compute() const override;
};

/// Stacks multipliers by adding their excess over 1: two x2 boosts make x3.
class AdaptProductEvaluator final : public AbstractEvaluator {
public:
  using AbstractEvaluator::AbstractEvaluator;
  std::string LongDescription() const override { return Describe("SUM"); }

private:
  double Compute() const override;
};

/// A sum that starts from a constant of its own.
class OneSumEvaluator final : public SumEvaluator {
public:
  explicit OneSumEvaluator(std::string name = {});
  explicit OneSumEvaluator(SecuredDouble constant) : OneSumEvaluator() { SetConstValue(constant); }

  SecuredDouble ConstValue() const { return oneParam.Value(); }
  void SetConstValue(SecuredDouble constant) { oneParam.SetValue(constant); }

private:
  Parameter oneParam{"Constant", 1};
};
