#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/formulas/IParameter.h"

struct ParameterDeclaration;

/// Tags a registered field of a set that is to hold the set's own node of this name.
struct AutoBindAttribute {
  std::string name;
};

/// Tags a registered field or property that BaseParameters::Inject fills:
/// `.Field("CostReducer", &Shop::costReducer).With(InjectParameterAttribute{Names::CostReducer})`.
struct InjectParameterAttribute {
  std::string name;
};

/// A formula graph that is built from a table, owns its nodes, and hands them out by name.
class BaseParameters : public engine::Object {
public:
  static void Register(engine::Registry& types);
  /// The names of the nodes that a class of set binds into its own fields.
  static std::vector<std::string> ParameterProperties(const engine::Type& type);

  /// None when no node has that name.
  IParameter* operator[](std::string_view name) const;
  /// False when the name is taken.
  bool AddParameter(const std::string& key, std::unique_ptr<IParameter> node);

  /// Fills the members of `target` that carry an InjectParameterAttribute, and binds its registered
  /// BoundParameterSelector fields. What cannot be bound is logged and left as it was.
  void Inject(engine::Object& target) const;

protected:
  BaseParameters() = default;
  /// For the subclass's constructor. Throws when an input is not in the table.
  void Build(const std::vector<ParameterDeclaration>& table);

private:
  void ProcessAttributes(const std::vector<ParameterDeclaration>& table);
  void ProcessAutoBind();
  IParameter* TryGet(const ParameterDeclaration& row, const std::string& name) const;
  IParameter* FindFor(const engine::Object& target, const std::string& member, const std::string& name) const;

  std::map<std::string, std::unique_ptr<IParameter>, std::less<>> parameterMap;
};
