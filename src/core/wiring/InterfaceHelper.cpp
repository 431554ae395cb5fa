/*
 * Finds live components that implement an interface. Implementers picks the matching component
 * classes from the registry, and FindComponents then collects their instances, grouped by class in
 * registry order.
 */
#include "core/wiring/InterfaceHelper.h"

#include <algorithm>
#include <array>

#include "core/wiring/Shorthand.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace {

/// Interfaces of the engine, of libraries and of developers' tools are not searched for.
bool IsIgnored(const engine::Type& interface) {
  // Keep these in lower case, since the name is lowered first. They match anywhere, so "IContest"
  // is ignored through "test".
  constexpr std::array marks{"engine",  "system.", "serializ", "json", "log.",
                             "logging", "test",    "editor",   "debug"};
  const std::string name = shorthand::Lower(interface.name);
  return std::any_of(marks.begin(), marks.end(),
                     [&](const char* mark) { return name.find(mark) != std::string::npos; });
}

std::vector<const engine::Type*> Implementers(const engine::Type& interface) {
  std::vector<const engine::Type*> classes;
  if (IsIgnored(interface)) return classes;
  for (const engine::Type* type : engine::Registry::Instance().All()) {
    if (type->DerivesFrom(interface) && type->DerivesFrom(engine::TypeOf<engine::Component>()))
      classes.push_back(type);
  }
  return classes;
}

}  // namespace

std::vector<engine::Component*> InterfaceHelper::FindComponents(const engine::Type& interface,
                                                                bool firstOnly) {
  const std::vector<const engine::Type*> classes = Implementers(interface);
  // Ignored interfaces are logged here too, and the result is then empty.
  if (classes.empty()) platform::log::Error("No descendants found for type " + interface.name);

  const std::vector<engine::Component*> live = engine::World::Instance().FindAll<engine::Component>();
  std::vector<engine::Component*> found;
  for (const engine::Type* type : classes) {
    for (engine::Component* component : live) {
      // Comparing exact types lists a component under its own class only, not again under a base
      // class.
      if (&component->GetType() != type) continue;
      found.push_back(component);
      // Leaves the inner loop only: two classes with three instances each give two components, one
      // per class.
      if (firstOnly) break;
    }
  }
  return found;
}
