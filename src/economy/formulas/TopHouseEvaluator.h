#pragma once

#include <string>

#include "economy/formulas/Evaluators.h"

/// The income of the best building: the highest among the inputs of the inputs of a total. It raises Changed
/// when another building takes the lead, not when the leader's income moves.
class TopHouseEvaluator final : public IParameter {
public:
  explicit TopHouseEvaluator(std::string name) : IParameter(std::move(name)) {}

  SecuredDouble Value() const override { return current ? current->Value() : SecuredDouble(); }
  void SetValue(SecuredDouble) override {}
  std::string Description() const override { return description; }
  void SetDescription(std::string text) { description = std::move(text); }

  /// The leading node. Its UserData is the building.
  IParameter* Current() const { return current; }
  void SetCurrent(IParameter* node);
  AbstractEvaluator* TotalIncome() const { return totalIncome; }
  void SetTotalIncome(AbstractEvaluator* total);

private:
  void OnParameterChanged() override;
  void Forget(const IParameter&) override { totalIncome = nullptr; }

  std::string description;
  engine::Handle<IParameter> current;
  AbstractEvaluator* totalIncome = nullptr;
};
