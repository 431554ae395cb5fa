/*
 * Keeps the state of a road node and works out the corners where road edges meet. CreateWidth
 * replaces earlier controls and flattens the node, so a height given to it before is lost.
 */
#include "tools/roads/Node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/reflection/Registry.h"
#include "platform/Log.h"
#include "tools/roads/Angles.h"
#include "tools/roads/RoadCreator.h"

namespace tools {

using engine::Vec3;

void Node::Register(engine::Registry& types) {
  types.Class<Node, engine::Component>("Node")
      .Field("road", &Node::road)
      .Field("hidden", &Node::hidden)
      .Field("spawnPoint", &Node::spawnPoint)
      .Field("controls", &Node::controls)
      .Field("vehicleType", &Node::vehicleType);
}

RoadCreator* Node::Road() const { return road.Get(); }

void Node::OnCreated(RoadCreator& creator) {
  Owner().SetName("N");
  road = &creator;
  hidden = false;
}

void Node::ResetY() {
  Owner().SetPosition(Position() * Vec3(1, 0, 1));
  for (Vec3& control : controls) control.y = 0;
}

void Node::CreateWidth(const std::vector<Connection>& connections, float width) {
  controls.clear();
  ResetY();
  std::vector<Vec3> directions;
  directions.reserve(connections.size());
  for (const Connection& connection : connections)
    directions.push_back(engine::Normalized(connection.GetOtherEnd(*this).Position() - Position()));

  const bool deadEnd = directions.size() == 1;
  // The corner lies on the bisector between a road and its next neighbour counterclockwise. At a
  // right angle and width 2 it is 1 / sin(45) = 1.41 away; on a straight road, with a gap of 180,
  // it is 1 to the side.
  for (const Vec3& direction : directions) {
    float gap = deadEnd ? 180 : 360;
    for (const Vec3& other : directions) {
      // Compares addresses, not values, so that two roads in the same direction give a gap of 0
      // and are caught below.
      if (&other != &direction) gap = std::min(gap, CounterClockwiseAngle(direction, other));
    }
    const float sine = std::sin(glm::radians(gap / 2));
    if (sine < 1e-4f) {
      platform::log::Error(
          fmt::format("Two roads leave the node at ({}, {}) in one direction", Position().x, Position().z));
      controls.clear();
      return;
    }
    controls.push_back(TurnedClockwise(direction, -gap / 2) * (width / 2 / sine));
    // A dead end has one road but two edges, opposite each other.
    if (deadEnd) controls.push_back(-controls.back());
  }
}

}  // namespace tools
