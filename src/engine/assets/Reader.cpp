/*
 * Fills objects from nodes by following their reflected types. Read stores plain values at once
 * and calls itself for lists, maps and fields. References by name are only queued in the agenda,
 * since what they name may not be built yet; Resolve and ResolveAsset look them up when the queue
 * is run. Assets written in place are created at once and owned by the asset being read, and each
 * asset's OnLoaded is queued too.
 */
#include "engine/assets/Reader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

using Kind = Type::Kind;

/// Splits "a.b.c" into "a" and "b.c".
std::pair<std::string_view, std::string_view> SplitAtDot(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// Bases count as well, so naming a base class finds a component derived from it.
bool IsNamed(const Type& type, std::string_view name) {
  return type.name == name || type.ShortName() == name ||
         std::ranges::any_of(type.bases, [&](const Type::Base& base) { return IsNamed(*base.type, name); });
}

/// The object itself or the first of its components that `fits`, among those of the named type if any.
Object* Pick(SceneObject& object, std::string_view typeName, const std::function<bool(Object&)>& fits) {
  // The object itself is considered only when no type is named; "Door.Button" looks at components
  // alone.
  if (typeName.empty() && fits(object)) return &object;
  for (const auto& component : object.Components()) {
    if ((typeName.empty() || IsNamed(component->GetType(), typeName)) && fits(*component))
      return component.get();
  }
  return nullptr;
}

// Starts at the object itself, so the nearest match wins.
Object* PickAbove(SceneObject* object, std::string_view typeName, const std::function<bool(Object&)>& fits) {
  for (; object; object = object->Parent()) {
    if (Object* found = Pick(*object, typeName, fits)) return found;
  }
  return nullptr;
}

}  // namespace

void Reader::Read(const Node& node, const Type& type, void* into) {
  // Null leaves the field with the value it already has.
  if (node.IsNull()) return;
  if (type.read) return type.read(into, node, *this);

  if (type.kind == Kind::Reference) {
    ReadReference(node, type, into);
  } else if (type.kind == Kind::List && type.resize) {
    // A lone item stands for a list of one.
    const std::span items = node.IsList() ? std::span(node.items) : std::span(&node, 1);
    // Emptied first so that no item keeps fields from the list's earlier content, as ReadFields
    // sets only those given.
    type.resize(into, 0);
    type.resize(into, items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
      Read(items[index], *type.element, type.at(into, index));
  } else if (type.kind == Kind::Map) {
    if (!node.IsMap()) node.Fail("expected a map");
    // Unlike a list, the map is not emptied before its entries are read.
    for (const Node& entry : node.items) Read(entry, *type.element, type.entry(into, entry.key));
  } else if (type.kind == Kind::Class && !type.IsNumber()) {
    ReadFields(node, type, into);
  } else {
    try {
      // A failed conversion knows nothing of the file, so its message is thrown again with the
      // node's place.
      Value(node.Text()).Store(type, into);
    } catch (const std::invalid_argument& error) {
      node.Fail(error.what());
    }
  }
}

// A map gives fields by name, a list by position: [3, 4] sets the first two and leaves the rest as
// they are.
void Reader::ReadFields(const Node& node, const Type& type, void* into) {
  if (!type.registered) node.Fail(type.name + " is not registered");
  if (node.IsText()) node.Fail("expected the fields of a " + type.name);

  std::vector<const Member*> inOrder = node.IsList() ? type.Members() : std::vector<const Member*>();
  // Static members and those without an address take no position in the list.
  std::erase_if(inOrder, [](const Member* member) { return !member->address || member->isStatic; });
  if (node.IsList() && node.items.size() > inOrder.size()) node.Fail("too many values for a " + type.name);

  for (std::size_t index = 0; index < node.items.size(); ++index) {
    const Node& entry = node.items[index];
    const Member* field = node.IsList() ? inOrder[index] : type.FindMember(entry.key, Member::Kind::Field);
    if (!field || field->isStatic) entry.Fail(type.name + " has no field " + entry.key);
    // The field may belong to a base class, so the pointer is first moved to that part of the
    // object.
    Read(entry, *field->type, field->address(field->getter, type.Upcast(into, *field->owner)));
  }
}

void Reader::ReadAsset(const Node& node, Asset& into) {
  // `class` has already chosen the type and is no field. The cast to void* gives the start of the
  // complete object, matching the type that GetType returns.
  Read(node.Without({"class"}), into.GetType(), dynamic_cast<void*>(&into));
  // Queued after the fields are read, so assets written inside this one come before it. `into` is
  // held by reference and must still exist when this runs.
  agenda->loaded.emplace_back(asset, [&into, place = node.Place()] {
    try {
      into.OnLoaded();
    } catch (const std::exception& error) {
      throw AssetError(place + ": " + into.name + ": " + error.what());
    }
  });
}

void Reader::ReadReference(const Node& node, const Type& type, void* into) {
  if (!type.point) node.Fail(type.name + " cannot be set from data");
  if (node.IsText()) {
    // Reader and node are copied because the call comes later, but `into` is a bare address: the
    // field must not move until then, so a list may not grow once its items are read.
    agenda->references.emplace_back(
        [*this, node, &type, into] { Resolve(node, node.text, *type.element).Store(type, into); });
    return;
  }

  const Node* className = node.Find("class");
  // Without `class`, the field's own type is made.
  const Type* made = className ? Registry::Instance().Find(className->Text()) : type.element;
  if (!made) className->Fail("unknown class " + className->text);
  if (!made->create || !made->DerivesFrom(TypeOf<Asset>()))
    node.Fail("cannot write a " + made->name + " in place");
  // Owned by the enclosing asset. It is held by pointer, so `inner` stays valid when nested assets
  // make the list grow.
  Asset& inner = *asset->inner.emplace_back(made->CreateObject<Asset>());
  if (!Value(inner).Cast(*type.element)) node.Fail(made->name + " is not a " + type.element->name);
  Value(inner).Store(type, into);
  ReadAsset(node, inner);
}

// "/City1" names an asset, "^Popup" the nearest component of that type at or above the object, and
// "Panel.Button" a component on a named object. Without an object, or when an asset is wanted, the
// text is an asset's name.
Value Reader::Resolve(const Node& place, std::string_view text, const Type& wanted) const {
  if (text.starts_with('/')) return ResolveAsset(place, text.substr(1), wanted);
  if (!object || wanted.DerivesFrom(TypeOf<Asset>())) return ResolveAsset(place, text, wanted);

  const auto fits = [&](Object& candidate) { return Value(candidate).Cast(wanted) != nullptr; };
  Object* found = nullptr;
  if (text.starts_with('^')) {
    found = PickAbove(object, text.substr(1), fits);
    // "^Popup" in a field for an object means the object that the popup is on.
    if (!found && &wanted == &TypeOf<SceneObject>()) {
      // The first search wanted something that is itself a scene object; this one takes any
      // component of the named type and then its owner.
      auto* component =
          dynamic_cast<Component*>(PickAbove(object, text.substr(1), [](Object&) { return true; }));
      if (component) found = &component->Owner();
    }
  } else {
    const auto [path, typeName] = SplitAtDot(text);
    found = Pick(Locate(place, path), typeName, fits);
  }
  if (!found) place.Fail("\"" + std::string(text) + "\" has no " + wanted.name);
  return found;
}

Value Reader::ResolveAsset(const Node& place, std::string_view name, const Type& wanted) const {
  // Assets written inside this one come before files of the same name.
  for (const auto& inner : asset->inner) {
    if (inner->name == name && Value(inner).Cast(wanted)) return inner;
  }
  const bool isAsset = wanted.DerivesFrom(TypeOf<Asset>());
  const bool isInScene = &wanted == &TypeOf<SceneObject>() || wanted.DerivesFrom(TypeOf<Component>());
  // In an asset's name a dot is just part of it; otherwise "Bar.Button" means the Button in the
  // template Bar.
  const auto [fileName, typeName] = isAsset ? std::pair(name, std::string_view()) : SplitAtDot(name);

  Object* found = nullptr;
  try {
    // An interface, or Object itself, may be either an asset or something in a template.
    found = isInScene ? nullptr : Assets::Find(fileName, wanted);
    const bool inTemplate = !isAsset && (!found || dynamic_cast<Template*>(found));
    if (const Template* tree = inTemplate ? Assets::Find<Template>(fileName) : nullptr) {
      // Only the template's root object and its components are searched, not its children.
      found = Pick(tree->Root(), typeName, [&](Object& each) { return Value(each).Cast(wanted) != nullptr; });
    }
  } catch (const AssetError& error) {
    // Adds the place that asked, so an error deep in a chain of assets shows how it was reached.
    throw AssetError(std::string(error.what()) + " (reached from " + place.Place() + ")");
  }
  if (!found) place.Fail("there is no " + wanted.name + " named \"" + std::string(name) + "\"");
  return found;
}

// Searches outwards: what the object finds, its own name, then the same for each parent, so the
// nearest match wins. The object must not be null for "self"; callers without one resolve an asset
// instead.
SceneObject& Reader::Locate(const Node& place, std::string_view path) const {
  if (path == "self") return *object;
  for (SceneObject* scope = object; scope; scope = scope->Parent()) {
    if (SceneObject* found = scope->Find(path)) return *found;
    if (scope->Name() == path) return *scope;
  }
  place.Fail("there is no object named \"" + std::string(path) + "\"");
}

void Reader::ReadMemberReference(const Node& place, std::string text, Handle<Object>& target,
                                 std::string& member) {
  // The last dot sets off the member: "Panel.Button.Press" gives owner "Panel.Button" and member
  // "Press". Without a dot, the owner is the nearest object or component upwards that has the
  // member.
  const std::size_t dot = text.rfind('.');
  const std::string owner = dot == std::string::npos ? "^" : text.substr(0, dot);
  member = text.substr(dot + 1);

  // `member` is copied but `target` is a reference, so the caller must keep the handle in place
  // until the agenda has run.
  agenda->references.emplace_back([*this, place, text, owner, &target, member] {
    const auto fits = [&](Object& candidate) { return candidate.GetType().FindMember(member) != nullptr; };
    if (owner.starts_with('^')) {
      target = PickAbove(object, std::string_view(owner).substr(1), fits);
    } else if (owner.starts_with('/') || !object) {
      // Resolve fails rather than return nothing, so the result can be used without a null check.
      Object* asset = Resolve(place, owner, TypeOf<Object>()).AsObject();
      target = fits(*asset) ? asset : nullptr;
    } else {
      const auto [path, typeName] = SplitAtDot(owner);
      target = Pick(Locate(place, path), typeName, fits);
    }
    if (!target) place.Fail("there is no member " + text);
  });
}

}  // namespace engine
