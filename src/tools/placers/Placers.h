#pragma once

#include "tools/AuthoringComponent.h"

class Building;

namespace tools {

/// A piece of scenery, which names its object after its mesh.
class Environment : public AuthoringComponent {
public:
  static void Register(engine::Registry& types);

  /// To be called after an edit. Only the first call renames.
  void OnValidate();

  bool autoName = true;
};

/// Puts copies of building templates into a city that is being laid out.
class BuildingPlacer : public AuthoringComponent {
public:
  static void Register(engine::Registry& types);

  static Building& Spawn(const Building& prefab, engine::Vec3 position, engine::SceneObject& parent,
                         engine::Quat rotation = engine::NoRotation);
};

/// Puts copies of scenery templates below its own object.
class EnvironmentPlacer : public AuthoringComponent {
public:
  static void Register(engine::Registry& types);

  Environment& Spawn(const Environment& prefab, engine::Vec3 position,
                     engine::Quat rotation = engine::NoRotation);
};

}  // namespace tools
