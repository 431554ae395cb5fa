#pragma once

#include <vector>

#include "economy/bulbs/CityPathData.h"
#include "engine/scene/Component.h"

namespace tools {

class Connection;
class RoadCreator;

/// A junction, a bend or a dead end of a road graph. Its object has no place in a running game.
class Node : public engine::Component {
public:
  static void Register(engine::Registry& types);

  RoadCreator* Road() const;
  engine::Vec3 Position() const { return Owner().Position(); }
  const std::vector<engine::Vec3>& Controls() const { return controls; }
  ::VehicleType VehicleType() const { return vehicleType; }
  bool SpawnPoint() const { return spawnPoint; }
  bool Hidden() const { return hidden; }
  void SetHidden(bool value) { hidden = value; }

  void OnCreated(RoadCreator& creator);
  /// Puts the node and its controls on the ground.
  void ResetY();
  /// Works out where the edges of the roads that end here meet. When two of them leave in one
  /// direction that is reported, and the node is left without controls.
  void CreateWidth(const std::vector<Connection>& connections, float width);

  bool spawnPoint = false;
  std::vector<engine::Vec3> controls;  ///< Offsets from the node.
  ::VehicleType vehicleType = ::VehicleType::None;

private:
  void OnCreate() override { Owner().Destroy(); }

  engine::Handle<RoadCreator> road;
  bool hidden = false;
};

}  // namespace tools
