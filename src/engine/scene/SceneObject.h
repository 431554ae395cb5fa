#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class Component;

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// Cameras and raycasts choose objects by layer. A layer is known by name; its bit is given out on
/// first use, and "Default" has the lowest.
using LayerMask = std::uint32_t;
LayerMask LayerNamed(std::string_view name);

/// A node of the scene: a name, a place in space, components and children. A template is a tree of
/// these that is in no scene; nothing in it is ever created or enabled.
/// Include "engine/scene/Component.h" to search for components.
class SceneObject final : public Object {
public:
  static void Register(Registry& types);

  /// A new, active, empty object; at the top of the current scene without a parent.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// An object in no scene: the root of a template.
  explicit SceneObject(std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  /// At the end of the frame, with its children.
  void Destroy();
  /// At once. For tools: in a running game something may be using it.
  void DestroyNow();
  /// Moves it to the top, where scene changes leave it alone.
  void KeepAcrossScenes();
  bool InScene() const;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top down, joined by slashes.
  std::string Path() const;
  /// What a copy has in brackets after its name may be left out: "Shop/Close" fits "Shop(Instance)/Close".
  bool PathEndsIn(std::string_view path) const;
  std::string ToString() const override { return name; }
  LayerMask Layer() const { return layer; }
  void SetLayer(LayerMask value) { layer = value; }

  /// Its own switch, whatever its parents'.
  bool ActiveSelf() const { return activeSelf; }
  /// In a scene, and switched on all the way up.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  // The tree

  SceneObject* Parent() const { return parent && !parent->isTop ? parent : nullptr; }
  /// Becomes the parent's last child; none means the top of the current scene.
  void SetParent(SceneObject* newParent, bool keepWorldPlace = true);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
  /// True of the object itself, too.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// Clamped; later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  /// The nearest descendant, active or not, whose path ends in `path` ("Title", "Header/Title").
  SceneObject* Find(std::string_view path) const;

  // Components. T may be an interface. Searches begin with the object itself.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// On an active object the component is created and enabled before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);

  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    T* found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if (search == Search::All || (*child)->activeSelf) found = (*child)->GetInChildren<T>(search);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> all = GetAll<T>();
    for (const auto& child : children) {
      if (search == Search::Active && !child->activeSelf) continue;
      for (T* found : child->GetAllInChildren<T>(search)) all.push_back(found);
    }
    return all;
  }

  // Its place, relative to the parent

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEulerAngles() const { return EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  /// Turns it further about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(normalize(localRotation * Euler(degrees))); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  // Its place in the world

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 Scale() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const;

private:
  friend class Cloner;
  friend class TemplateReader;
  friend class World;

  /// Adds without creating, and without the components that this one requires.
  Component& Attach(std::unique_ptr<Component> component);
  void AddRequirements(const Component& component);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  /// Brings the whole branch in line with its switches, with the calls that follow from that.
  void RefreshActive();
  void CollectActiveChanges(std::vector<Component*>& affected);
  void NotifyParentChanged();
  void NotifyChildrenChanged();
  void MarkMoved();

  std::string name;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  LayerMask layer = 1;
  bool isTop = false;  ///< One of the world's two hidden roots.
  bool activeSelf = true;
  bool active = false;

  Vec3 localPosition{0};
  Quat localRotation = NoRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool moved = true;
};

/// Copies an object or a template with its children, into `parent` or the top of the current scene.
/// Registered fields are copied, and references within the original point into the copy.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
