#pragma once

#include <string>

#include "economy/formulas/IParameter.h"

/// Names a node of the current city's set. In data it is just the name.
struct ParameterSelector {
  static void Register(engine::Registry& types);

  /// None while the city has no set.
  IParameter* Parameter() const;

  std::string child;
};

/// Names a node of whichever set is injected into its owner. In data it is just the name.
struct BoundParameterSelector {
  IParameter* Parameter() const { return parameter; }
  void Inject(IParameter& node) { parameter = &node; }

  std::string child;
  engine::Handle<IParameter> parameter;
};
