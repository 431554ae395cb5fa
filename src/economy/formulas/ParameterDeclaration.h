#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IParameter;

/// One row of a parameter set's table: a node, and the names of its inputs.
struct ParameterDeclaration {
  using Inputs = std::vector<IParameter*>;

  std::string kind;  ///< For error messages.
  std::string name;
  std::function<std::unique_ptr<IParameter>()> create;
  std::vector<std::string> inputs;
  std::function<void(IParameter& node, const Inputs& inputs)> wire;
};

/// The rows for each kind of node. Inputs may be declared further down the table.
namespace declare {

using Name = const std::string&;
using InputNames = std::vector<std::string>;

ParameterDeclaration Settable(Name name, double value);
ParameterDeclaration Constant(Name name, float value);
ParameterDeclaration Bound(Name name, float min, float max);
ParameterDeclaration Bridge(Name name, Name source);
ParameterDeclaration Clamped(Name name, Name source, float min, float max);
ParameterDeclaration Sum(Name name, InputNames inputs = {});
ParameterDeclaration Product(Name name, InputNames inputs = {});
ParameterDeclaration AdaptProduct(Name name, InputNames inputs = {});
ParameterDeclaration OneSum(Name name, InputNames inputs = {}, float constant = 1);
ParameterDeclaration Min(Name name, Name a, Name b);
ParameterDeclaration Max(Name name, Name a, Name b);
ParameterDeclaration Div(Name name, Name a, Name b);
ParameterDeclaration Subtract(Name name, Name a, Name b);
ParameterDeclaration Pow(Name name, Name a, Name b);
ParameterDeclaration TopHouse(Name name, Name target);

}  // namespace declare
