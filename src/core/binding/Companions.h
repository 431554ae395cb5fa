#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/wiring/MethodTrigger.h"
#include "engine/scene/Component.h"

/// Switches its object on and off, and calls a method each time that it comes on.
class GameObjectActivator : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Activate(bool active);

private:
  Pellum::MethodTrigger activeTrigger;
  bool activated = false;
};

/// Builds the text on its object out of several bindings.
class TextConcat : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Starts afresh with `data`.
  void Clear(const engine::Value& data);
  void Append(const engine::Value& data);

private:
  std::string separator = "\n";
};

/// Writes bound values to the log.
class Logify : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Clear(const engine::Value& data);
  void Append(const engine::Value& data) { msg += separator + data.ToString(); }
  /// Appends, then logs all that has been gathered.
  void Out(const engine::Value& data);
  /// Logs this value alone.
  void Log(const engine::Value& data) const;

private:
  std::string clearFormat = "{0}";
  std::string separator = "\n";
  std::string msg;
};

/// Logs every change of a provider while it is enabled.
class DataProviderDebugger : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<IDataProvider> provider;
};

/// Keeps a provider within reach of a replay script.
class DataBinderDebugger : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  engine::Handle<IDataProvider> provider;
};
