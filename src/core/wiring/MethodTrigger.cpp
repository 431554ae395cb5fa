/*
 * Turns a target and a method name read from data into a reflected method once, then calls it on
 * each Trigger.
 */
#include "core/wiring/MethodTrigger.h"

#include <utility>

#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

namespace Pellum {

void MethodTrigger::Register(engine::Registry& types) {
  types.Class<MethodTrigger>("Pellum.MethodTrigger")
      .Field("target", &MethodTrigger::target)
      .Field("method", &MethodTrigger::method)
      .ReadWith([](MethodTrigger& trigger, const engine::Node& node, engine::Reader& reader) {
        reader.ReadMemberReference(node, node.Text(), trigger.target, trigger.method);
      });
}

void MethodTrigger::Init() {
  // The flag is set before the target is tested, so there is a single attempt: a target or name
  // assigned afterwards is not looked up.
  if (std::exchange(inited, true) || !target) return;
  const engine::Member* found = target->GetType().FindMember(method, engine::Member::Kind::Method);
  // A method with parameters leaves methodInfo null, and Trigger then does nothing.
  if (found && found->parameters.empty()) methodInfo = found;
}

void MethodTrigger::Trigger() {
  Init();
  if (methodInfo && target) methodInfo->Call(target, {});
}

}  // namespace Pellum
