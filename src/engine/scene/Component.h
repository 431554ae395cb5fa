#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A behaviour attached to a scene object. Its constructor only sets defaults (templates have
/// components too); its work begins in OnCreate.
class Component : public Object {
public:
  static void Register(Registry& types);

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Owner() const { return *owner; }
  std::string ToString() const override;

  /// Named so that subclasses are free to have an `Enabled` of their own.
  bool IsEnabled() const { return enabledSelf; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running; }

  /// Runs the first step at once. The routine ends when this component is destroyed or its object
  /// is deactivated (disabling the component does not end it). On an inactive object it logs an
  /// error and does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

protected:
  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran. Everything destroyed along with this component is still there.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The object, or one above it, moved to another parent or among its siblings.
  virtual void OnParentChanged() {}
  /// A child of the object came, left, moved among its siblings, or was switched on or off.
  virtual void OnChildrenChanged() {}

private:
  friend class SceneObject;
  friend class World;

  // A component that does not override these is taken off the frame's lists.
  virtual void OnUpdate() { updates = false; }
  virtual void OnLateUpdate() { lateUpdates = false; }

  /// Makes whichever of the create, enable and disable calls are due.
  void Refresh();

  SceneObject* owner = nullptr;
  std::vector<RoutineHandle> routines;
  int executionOrder = 0;
  enum class Stage { New, Creating, Created, Destroyed } lifeStage = Stage::New;
  bool enabledSelf = true;
  bool running = false;
  bool startRan = false;
  bool onFrameList = false;
  bool updates = true;
  bool lateUpdates = true;
};

// These search through components, and so need the whole of the class above.

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
  std::vector<T*> all;
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
  }
  return all;
}

/// Copies the object that `original` sits on, and returns the copy's component.
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
  return *Instantiate(original.Owner(), parent).template Get<T>();
}

}  // namespace engine
