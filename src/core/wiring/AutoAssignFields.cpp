/*
 * Fills tagged members of `component` with components found in the scene. For each tagged member,
 * Assign gathers candidates with Within and takes the first that First can convert to the member's
 * type. The search starts from the owner of `component`, which may be another object than this
 * one's.
 */
#include "core/wiring/AutoAssignFields.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"

namespace {

using Scope = AutoAssignAttribute::Scope;

std::vector<engine::Component*> Within(Scope scope, const engine::SceneObject& object) {
  if (scope == Scope::Children) return object.GetAllInChildren<engine::Component>(engine::Search::All);
  if (scope == Scope::Global) return engine::World::Instance().FindAll<engine::Component>();

  // Begins with the object itself and climbs, so the nearest match wins.
  std::vector<engine::Component*> upwards;
  for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
    for (const auto& component : at->Components()) upwards.push_back(component.get());
  }
  return upwards;
}

engine::Value First(const engine::Type& type, const std::vector<engine::Component*>& candidates) {
  for (engine::Component* candidate : candidates) {
    if (type.fromObject && type.fromObject(candidate)) return candidate;
  }
  return {};
}

}  // namespace

void AutoAssignFields::Register(engine::Registry& types) {
  types.Class<AutoAssignFields, engine::Component>("AutoAssignFields")
      .Field("component", &AutoAssignFields::component)
      .Method("Assign", &AutoAssignFields::Assign);
}

void AutoAssignFields::Assign() {
  if (!component) return;
  // Fields come before properties, so a property's setter runs when the tagged fields have been
  // handled.
  for (const auto kind : {engine::Member::Kind::Field, engine::Member::Kind::Property}) {
    for (const engine::Member* member : component->GetType().Members()) {
      const auto* tag = member->Find<AutoAssignAttribute>();
      if (!tag || member->kind != kind) continue;
      if (tag->ignoreNonNull && !member->Get(component).IsNone()) continue;
      // Without a match an empty value is set, which replaces what the member held.
      member->Set(component, First(*member->ValueType(), Within(tag->scope, component->Owner())));
    }
  }
}
