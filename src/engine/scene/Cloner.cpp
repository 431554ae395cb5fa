/*
 * Duplicates a tree of scene objects with their components and registered fields. CopyShape builds
 * the whole tree first and notes which copy stands for which original. Copy then walks the fields
 * by their reflected types and uses those notes to turn references within the tree towards the
 * copies. The new tree joins its parent only after that, so an exception before then leaves the
 * parent untouched.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/reflection/Value.h"
#include "engine/scene/World.h"

namespace engine {

/// Copies a tree of objects: first its shape, so that every reference has a target, then the fields.
class Cloner {
public:
  static SceneObject& Clone(const SceneObject& original, SceneObject& parent) {
    Cloner cloner;
    std::unique_ptr<SceneObject> tree = cloner.CopyShape(original);
    for (auto [from, to] : cloner.components) {
      // The cast to `void*` yields the address of the most derived object, which is where the
      // casts to its bases start from.
      cloner.CopyFields(from->GetType(), dynamic_cast<void*>(from), dynamic_cast<void*>(to));
    }
    SceneObject& copy = parent.Adopt(std::move(tree));
    // Comes after the fields are filled, so that whatever wakes here sees the copied values and
    // not the defaults.
    copy.RefreshActive();
    parent.NotifyChildrenChanged();
    return copy;
  }

private:
  std::unique_ptr<SceneObject> CopyShape(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original.name);
    copies[&original] = copy.get();
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    for (const auto& component : original.components) {
      const Component& whole = *component;
      if (!FindType(typeid(whole)))
        throw std::logic_error("Cannot copy the unregistered " + Type(typeid(whole)).name);
      Component& twin = copy->Attach(component->GetType().CreateObject<Component>());
      copies[component.get()] = &twin;
      components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children) copy->Adopt(CopyShape(*child));
    return copy;
  }

  /// False when the class has no registered field.
  bool CopyFields(const Type& type, void* from, void* to) {
    bool any = false;
    for (const Type::Base& base : type.bases) any |= CopyFields(*base.type, base.cast(from), base.cast(to));
    for (const auto& member : type.ownMembers) {
      // Members without an address hold nothing to copy in place, and statics are shared by both
      // objects.
      if (!member->address || member->isStatic) continue;
      Copy(*member->type, member->address(member->getter, from), member->address(member->getter, to));
      any = true;
    }
    return any;
  }

  // The order of cases matters. A reference to something inside the tree is pointed at its twin;
  // one that is null or leads outside finds no twin and is assigned as it stands. A type with
  // registered fields is copied field by field, so that references nested in it are redirected
  // too, and its unregistered fields are left alone.
  void Copy(const Type& type, void* from, void* to) {
    if (type.kind == Type::Kind::List && type.resize) {
      type.resize(to, type.size(from));
      for (std::size_t i = 0; i < type.size(from); ++i) Copy(*type.element, type.at(from, i), type.at(to, i));
    } else if (type.kind == Type::Kind::Map) {
      for (const auto& key : type.keys(from)) Copy(*type.element, type.entry(from, key), type.entry(to, key));
    } else if (Object* twin = type.point ? CopyOf(type.follow(from).AsObject()) : nullptr) {
      type.point(to, type.element->fromObject(twin));
    } else if ((type.IsNumber() || !CopyFields(type, from, to)) && type.assign) {
      type.assign(to, from);
    }
  }

  Object* CopyOf(const Object* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
  }

  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<Component*, Component*>> components;
};

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  return Cloner::Clone(original, parent ? *parent : World::Instance().scene);
}

}  // namespace engine
