#pragma once

#include <vector>

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

/// Finds the components behind an interface. A class must be registered with the interface among its bases.
class InterfaceHelper {
public:
  /// The active ones, grouped by class in the order of registration; with `firstOnly`, one of each class.
  template <class Interface>
  static std::vector<Interface*> FindObjects(bool firstOnly = false) {
    std::vector<Interface*> found;
    for (engine::Component* component : FindComponents(engine::TypeOf<Interface>(), firstOnly)) {
      found.push_back(dynamic_cast<Interface*>(component));
    }
    return found;
  }

  template <class Interface>
  static Interface* FindObject() {
    const std::vector<Interface*> found = FindObjects<Interface>(true);
    return found.empty() ? nullptr : found.front();
  }

  template <class Interface>
  static Interface* GetInterfaceComponent(const engine::Component& beside) {
    return beside.Owner().Get<Interface>();
  }

  template <class Interface>
  static std::vector<Interface*> GetInterfaceComponents(const engine::Component& beside,
                                                        bool firstOnly = false) {
    std::vector<Interface*> found = beside.Owner().GetAll<Interface>();
    if (firstOnly && !found.empty()) found.resize(1);
    return found;
  }

private:
  static std::vector<engine::Component*> FindComponents(const engine::Type& interface, bool firstOnly);
};
