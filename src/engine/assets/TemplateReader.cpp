/*
 * Builds a tree of scene objects from nested map nodes, depth first. For each object it takes the
 * plain fields in document order, then the components, then the children, which go through the
 * same steps. Each object and component is in its final place before its data is read, because
 * references are set later through the shared agenda. Unknown keys and wrong node kinds end in
 * Fail on the node at fault.
 */
#include "engine/assets/TemplateReader.h"

#include <cctype>

#include "engine/reflection/Registry.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// A capitalised key counts as a component even when no such type is registered, so a misspelt one
// is reported by ComponentType as an unknown component.
bool IsComponent(const Node& entry) {
  return std::isupper(static_cast<unsigned char>(entry.key[0])) || Registry::Instance().Find(entry.key);
}

const Type& ComponentType(const Node& entry) {
  // Only the part before the first blank names the type; without a blank, find gives npos and the
  // whole key is used.
  const std::string name = entry.key.substr(0, entry.key.find(' '));
  const auto usable = [](const Type* type) { return type->create && type->DerivesFrom(TypeOf<Component>()); };
  if (const Type* type = Registry::Instance().Find(name); type && usable(type)) return *type;
  // A short name that is ambiguous among all types need not be among components.
  for (const Type* type : Registry::Instance().All()) {
    if (type->ShortName() == name && usable(type)) return *type;
  }
  entry.Fail("unknown component " + name);
}

}  // namespace

void TemplateReader::Read(const Node& document, Template& into, Reader::Agenda& agenda) {
  into.root = std::make_unique<SceneObject>(into.name);
  TemplateReader(into, agenda).ReadObject(document, *into.root);
}

void TemplateReader::ReadObject(const Node& node, SceneObject& object) {
  if (!node.IsMap()) node.Fail("expected an object");
  Reader reader(agenda, asset, &object);
  for (const Node& entry : node.items) {
    if (entry.key == "name") {
      object.name = entry.Text();
    } else if (entry.key == "active") {
      reader.Read(entry, object.activeSelf);
    } else if (entry.key == "layer") {
      object.layer = LayerNamed(entry.Text());
    } else if (entry.key == "position") {
      object.SetLocalPosition(reader.Get<Vec3>(entry));
    } else if (entry.key == "rotation") {
      object.SetLocalRotation(reader.Get<Quat>(entry));
    } else if (entry.key == "scale") {
      object.SetLocalScale(reader.Get<Vec3>(entry));
    } else if (entry.key != "children" && entry.key != "slot" && !IsComponent(entry)) {
      entry.Fail("an object has no field " + entry.key);
    }
  }
  ReadComponents(node, object);

  const Node* children = node.Find("children");
  if (!children || children->IsNull()) return;
  if (!children->IsList()) children->Fail("expected a list of children");
  for (const Node& entry : children->items) {
    SceneObject& child = object.Adopt(std::make_unique<SceneObject>("Object"));
    // Set before the child is read, so that a "layer" entry of its own replaces the inherited one.
    child.layer = object.layer;
    ReadObject(entry, child);
  }
}

void TemplateReader::ReadComponents(const Node& node, SceneObject& object) {
  std::vector<std::pair<const Node*, Component*>> written;
  for (const Node& entry : node.items) {
    if (IsComponent(entry))
      written.emplace_back(&entry, &object.Attach(ComponentType(entry).CreateObject<Component>()));
  }
  // Every written component is attached before requirements are added for the first one, and both
  // passes end before fields are read.
  for (auto [entry, component] : written) object.AddRequirements(*component);
  for (auto [entry, component] : written) {
    // Casting to void* gives the address of the complete object, which can differ from that of its
    // Component base.
    Reader(agenda, asset, &object).Read(*entry, component->GetType(), dynamic_cast<void*>(component));
  }
}

}  // namespace engine
