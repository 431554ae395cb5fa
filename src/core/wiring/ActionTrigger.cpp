/*
 * Resolves a chain of member names against the target's type, then calls or sets the last member
 * with a value. Init must run before Trigger, which uses the stored wrappers; ActionTrigger does
 * this when it is created. LooseEnds resolves afresh, so it needs no Init.
 */
#include "core/wiring/ActionTrigger.h"

#include "core/wiring/ReflectionUtils.h"
#include "engine/reflection/Registry.h"

namespace {

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace

void TriggerChain::Register(engine::Registry& types) {
  types.Class<TriggerChain>("TriggerChain")
      .Field("target", &TriggerChain::target)
      .Field("chain", &TriggerChain::chain);
}

DataBinder::WrapperChain TriggerChain::Resolve() const {
  DataBinder::WrapperChain resolved;
  resolved.Init(target ? &target->GetType() : nullptr, chain);
  return resolved;
}

void TriggerChain::Trigger(const engine::Value& data) const {
  if (wrappers.wrappers.empty()) return;
  // A copy without the last wrapper reads the object that owns the final member; the stored chain
  // stays whole for the next call.
  DataBinder::WrapperChain path = wrappers;
  path.wrappers.pop_back();
  wrappers.wrappers.back().SetValue(path.GetValue(target), data);
}

std::vector<std::string> TriggerChain::LooseEnds() const {
  // The number of members found is also the index of the first missing name: with [Pack, Buy] and
  // no Buy, it is 1.
  const std::size_t found = Resolve().wrappers.size();
  if (found == chain.size()) return {};
  return {"no member " + chain[found]};
}

void ActionTrigger::Register(engine::Registry& types) {
  TriggerChain::Register(types);
  // Trigger is registered in two forms, since a pointer to a member function does not carry its
  // default argument.
  types.Class<ActionTrigger, engine::Component>("ActionTrigger")
      .Field("target", &ActionTrigger::target)
      .Method("Trigger", [](ActionTrigger& self) { self.Trigger(); })
      .Method("Trigger", &ActionTrigger::Trigger);
}

std::vector<std::string> ActionTrigger::Options(const engine::Type& type) {
  return Joined(
      {ReflectionUtils::GetInstanceProperties(type, {}), ReflectionUtils::GetInstanceMethods(type, nullptr)});
}

std::vector<std::string> ActionTrigger::TriggerOptions(const engine::Type& type) {
  return Joined({ReflectionUtils::GetInstanceProperties(type, {.canWrite = true}),
                 ReflectionUtils::GetInstanceMethodsWithParameter(type, nullptr),
                 ReflectionUtils::GetNoParameterInstanceMethods(type)});
}
