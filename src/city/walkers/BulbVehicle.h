#pragma once

#include <vector>

#include "economy/bulbs/CityPathData.h"
#include "engine/scene/Component.h"

/// What a walker rides where the way cannot be walked.
class BulbVehicle : public engine::Component {
public:
  struct Vehicle {
    using Type = VehicleType;

    Type type = Type::None;
    engine::Handle<engine::SceneObject> vehicle;
    float offsetY = 0;  ///< The height of its deck.
  };

  static void Register(engine::Registry& types);

  /// True when the walker now rides something.
  bool ChangeVehicle(Vehicle::Type type);
  void HideAll();
  void OnSpawn() { HideAll(); }

private:
  void LiftModel(float height);

  engine::Handle<engine::SceneObject> rootView;
  std::vector<Vehicle> vehicles;

  float modelHeight = 0;  ///< Where the model is, or is on its way to.
};
