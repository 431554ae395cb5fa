#pragma once

#include <vector>

#include "engine/math/BezierPath.h"
#include "engine/scene/Component.h"

/// Launches boats and sails them round the harbour, some each way.
class Boats : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  struct BoatTravel {
    engine::Handle<engine::SceneObject> boat;
    const engine::BezierPath* path = nullptr;
    float speed = 0;
    float distance = 0;
  };

  void OnCreate() override { StartRoutine(Sail()); }
  engine::Routine Sail();
  BoatTravel Launch(const engine::BezierPath& path);

  std::vector<engine::BezierPath> paths;  ///< In this object's space.
  std::vector<engine::Handle<engine::SceneObject>> boatPrefabs;
  int quantity = 0;
  float speedMin = 0;
  float speedMax = 0;
  std::vector<BoatTravel> boatTravels;
};
