/*
 * Measures and samples a road between two nodes. Handles are offsets stored by end. The samples
 * made by CalculateBezierPoint do not follow when nodes or handles move, so it has to be called
 * again before Direction is right for a changed curve.
 */
#include "tools/roads/Connection.h"

#include <algorithm>

#include "engine/math/BezierPath.h"
#include "engine/reflection/Registry.h"

namespace tools {

using engine::Vec3;

void Connection::Register(engine::Registry& types) {
  types.Class<Connection>("Connection")
      .Field("nodes", &Connection::nodes)
      .Field("Control", &Connection::Control);
}

int Connection::GetNodeIndex(const Node& node) const {
  if (nodes[0].Get() == &node) return 0;
  return nodes[1].Get() == &node ? 1 : -1;
}

Vec3 Connection::GetControl(const Node& node) const {
  return HasNode(node) ? Control.at(GetNodeIndex(node)) : Vec3(0);
}

void Connection::SetControl(const Node& node, Vec3 value) {
  for (const int end : {0, 1}) {
    if (nodes[end].Get() == &node) Control.at(end) = value;
  }
}

float Connection::Magnitude() const { return distance(nodes[0]->Position(), nodes[1]->Position()); }

bool Connection::IsBezier() const {
  // Compares squared lengths: a handle shorter than 0.00001 counts as none.
  return std::ranges::any_of(Control, [](Vec3 handle) { return dot(handle, handle) >= 1e-10f; });
}

float Connection::BezierMagnitude() const {
  // The chord plus half the path through the handles. Ends 10 apart, with parallel handles of 5
  // square to the road, give (10 + 5 + 5) / 2 + 10 = 20.
  const float between = distance(nodes[0]->Position() + Control.at(0), nodes[1]->Position() + Control.at(1));
  return (between + length(Control[0]) + length(Control[1])) / 2 + Magnitude();
}

std::array<Vec3, 2> Connection::Direction() const {
  const auto leaving = [this](int end) {
    const std::vector<Vec3>& points = BezierPoints[end];
    if (IsBezier() && points.size() >= 2) return points[1] - points[0];
    return nodes[1 - end]->Position() - nodes[end]->Position();
  };
  return {leaving(0), leaving(1)};
}

// Four pieces give five points, at t = 0, 0.25, 0.5, 0.75 and 1. The ends are copied, not
// computed, so that they match the nodes exactly.
void Connection::CalculateBezierPoint(int division) {
  const Vec3 from = nodes[0]->Position(), to = nodes[1]->Position();
  std::vector<Vec3> points{from};
  for (int step = 1; step < division; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(division);
    points.push_back(engine::CubicBezier(from, from + Control.at(0), to + Control.at(1), to, t));
  }
  points.push_back(to);
  BezierPoints = {points, std::vector(points.rbegin(), points.rend())};
}

}  // namespace tools
