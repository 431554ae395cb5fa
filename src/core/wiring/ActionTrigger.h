#pragma once

#include <string>
#include <vector>

#include "core/binding/DataBinder.h"
#include "core/wiring/IWired.h"
#include "engine/scene/Component.h"

/// Calls or sets the member at the end of a chain: `ActionTrigger: {target: ^Shop, chain: [Pack, Buy]}`.
class ActionTrigger : public engine::Component, public IWired {
public:
  static void Register(engine::Registry& types);

  void Trigger(const engine::Value& data = {});
  std::vector<std::string> LooseEnds() const override;

  /// What a chain can pass through in a type, and what it can end on.
  static std::vector<std::string> Options(const engine::Type& type);
  static std::vector<std::string> TriggerOptions(const engine::Type& type);

private:
  void OnCreate() override { wrappers = Resolve(); }
  DataBinder::WrapperChain Resolve() const;

  engine::Handle<engine::Object> target;
  std::vector<std::string> chain;
  DataBinder::WrapperChain wrappers;
};
