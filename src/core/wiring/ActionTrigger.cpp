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

void ActionTrigger::Register(engine::Registry& types) {
  types.Class<ActionTrigger, engine::Component>("ActionTrigger")
      .Field("target", &ActionTrigger::target)
      .Field("chain", &ActionTrigger::chain)
      .Method("Trigger", [](ActionTrigger& self) { self.Trigger(); })
      .Method("Trigger", &ActionTrigger::Trigger);
}

DataBinder::WrapperChain ActionTrigger::Resolve() const {
  DataBinder::WrapperChain resolved;
  resolved.Init(target ? &target->GetType() : nullptr, chain);
  return resolved;
}

void ActionTrigger::Trigger(const engine::Value& data) {
  if (wrappers.wrappers.empty()) return;
  DataBinder::WrapperChain path = wrappers;
  path.wrappers.pop_back();
  wrappers.wrappers.back().SetValue(path.GetValue(target), data);
}

std::vector<std::string> ActionTrigger::LooseEnds() const {
  const std::size_t found = Resolve().wrappers.size();
  if (found == chain.size()) return {};
  return {"no member " + chain[found]};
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
