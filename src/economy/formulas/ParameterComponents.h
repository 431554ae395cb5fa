#pragma once

#include <string>
#include <vector>

#include "core/binding/DataBinder.h"
#include "economy/formulas/ParameterSelector.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

/// Follows a node of the current city while it is enabled.
class ParameterObserver : public engine::Component {
public:
  /// Registers all the components of this file.
  static void Register(engine::Registry& types);

protected:
  void OnEnable() override;
  void OnDisable() override;

  ParameterSelector parameter;

private:
  /// Once on being enabled, then on every change.
  virtual void OnParameter(IParameter& node) = 0;

  engine::Handle<IParameter> followed;
};

/// Writes a node's value into a widget: `{parameter: BulbPowerFinal, target: Value.Text, converter: "x{0}"}`.
class ParameterBinder final : public ParameterObserver {
public:
  void Bind();
  /// An empty name keeps the node, but looks it up again.
  void ChangeChild(const std::string& child);
  void ChangeParent(const std::string& /*parent*/) { ChangeChild({}); }
  void UpdateParameter(const std::string& /*parent*/, const std::string& child) { ChangeChild(child); }

private:
  friend class ParameterObserver;

  void OnCreate() override { target.Init(); }
  void OnParameter(IParameter& node) override { target.SetValue(converter.Convert(node.Value())); }

  DataBinder::Member target;
  DataConverter converter;
};

/// Hands a node to whatever the scene has wired to it.
class ParameterListener final : public ParameterObserver {
public:
  engine::Callbacks<IParameter&> onChanged;

private:
  void OnParameter(IParameter& node) override { onChanged.Raise(node); }
};

/// Names a class of parameter set.
struct ParametersDef {
  std::string name;
  const engine::Type* type = nullptr;
};

/// For debugging: shows a node of the current city.
class ParameterViewer final : public engine::Component {
public:
  static std::vector<ParametersDef> Sets();

  ParameterSelector parameter;
  std::string parameterName;
};

/// Keeps one member of any object equal to a node, for as long as it lives.
class ParameterSetter : public engine::Object {
public:
  ParameterSetter(IParameter* parameter, engine::Object* target, const std::string& member);

private:
  void Copy(IParameter& node) const;

  engine::Handle<engine::Object> target;
  DataBinder::Wrapper wrapper;
};
