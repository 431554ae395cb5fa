#pragma once

#include <string>
#include <vector>

#include "core/binding/DataBinder.h"
#include "core/wiring/IWired.h"
#include "engine/scene/Component.h"

/// A path of members from an object. Triggering reads along it and calls or sets the member at its end.
struct TriggerChain {
  static void Register(engine::Registry& types);

  /// Keeps the members before the first name that is not found.
  void Init() { wrappers = Resolve(); }
  /// A chain cut short by a missing name ends on the last member found.
  void Trigger(const engine::Value& data) const;
  std::vector<std::string> LooseEnds() const;

  engine::Handle<engine::Object> target;
  std::vector<std::string> chain;
  DataBinder::WrapperChain wrappers;

private:
  DataBinder::WrapperChain Resolve() const;
};

/// Lets a scene event call or set the member at the end of a chain:
/// `ActionTrigger: {target: {target: ^Shop, chain: [Pack, Buy]}}`.
class ActionTrigger : public engine::Component, public IWired {
public:
  static void Register(engine::Registry& types);

  void Trigger(const engine::Value& data = {}) { target.Trigger(data); }
  std::vector<std::string> LooseEnds() const override { return target.LooseEnds(); }

  /// What a chain can pass through in a type, and what it can end on.
  static std::vector<std::string> Options(const engine::Type& type);
  static std::vector<std::string> TriggerOptions(const engine::Type& type);

private:
  void OnCreate() override { target.Init(); }

  TriggerChain target;
};
