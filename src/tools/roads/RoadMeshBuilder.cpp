/*
 * Appends road segments to shared vertex, texture coordinate and index arrays, and closes small
 * gaps between the ends of neighbouring nodes. CreateSegment picks the width controls that bound
 * each side of a connection and lays four triangles over them and the two node centres.
 * SnapWidthControls changes the controls themselves, so it affects just the segments created after
 * it. Controls are stored relative to their node, and positions are worked out by adding the two.
 */
#include "tools/roads/RoadMeshBuilder.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/reflection/Registry.h"
#include "platform/Log.h"
#include "tools/roads/Angles.h"
#include "tools/roads/RoadCreator.h"

namespace tools {
namespace {

using engine::Vec3;

constexpr float SnapDistance = 0.1f;

/// The first control of `others` that is close to `point`, or `point` itself.
Vec3 Snapped(Vec3 point, std::span<const engine::Handle<Node>> others) {
  // The order of `others` decides which control wins when several are in reach, not which is
  // nearest. A gap of SnapDistance or more is left alone.
  for (const auto& other : others) {
    for (const Vec3 control : other->Controls()) {
      if (distance(other->Position() + control, point) < SnapDistance) return other->Position() + control;
    }
  }
  return point;
}

// Picks the control with the smallest angle from `direction`, as measured by `angle`. The node
// must have at least one control, since the minimum of an empty range is undefined; CreateSegment
// checks this first.
Vec3 FirstControlFrom(const Node& node, Vec3 direction, float (*angle)(Vec3, Vec3)) {
  return node.Position() +
         std::ranges::min(node.Controls(), {}, [&](Vec3 control) { return angle(direction, control); });
}

}  // namespace

void RoadMeshBuilder::Register(engine::Registry& types) {
  types.Class<RoadMeshBuilder, engine::Component>("RoadMeshBuilder")
      .Field("tile", &RoadMeshBuilder::tile)
      .Field("segmentPrefab", &RoadMeshBuilder::segmentPrefab)
      .Field("roadMeshContainer", &RoadMeshBuilder::roadMeshContainer)
      .Field("vertices", &RoadMeshBuilder::vertices)
      .Field("uvs", &RoadMeshBuilder::uvs)
      .Field("triangles", &RoadMeshBuilder::triangles)
      .Field("connections", &RoadMeshBuilder::connections)
      .Field("nodes", &RoadMeshBuilder::nodes);
}

void RoadMeshSegment::Register(engine::Registry& types) {
  types.Class<RoadMeshSegment, engine::Component>("RoadMeshSegment").Field("nodes", &RoadMeshSegment::nodes);
}

void RoadMeshBuilder::SnapWidthControls() {
  RoadCreator* road = Owner().Get<RoadCreator>();
  if (!road) return;
  road->Relink();
  // Each node is compared with the ones after it, so a pair is looked at once and the earlier node
  // moves onto the later. The size test also ends the loop at once for a road of no nodes or one.
  for (std::span rest = road->Nodes(); rest.size() > 1; rest = rest.subspan(1)) {
    Node& node = *rest.front();
    for (Vec3& control : node.controls)
      control = Snapped(node.Position() + control, rest.subspan(1)) - node.Position();
  }
}

void RoadMeshBuilder::CreateSegment(const Connection& connection, float width) {
  const Node& start = *connection.nodes[0];
  const Node& end = *connection.nodes[1];
  const Vec3 a = start.Position(), b = end.Position(), along = b - a;
  if (start.Controls().empty() || end.Controls().empty()) {
    platform::log::Error(fmt::format("The road from ({}, {}) to ({}, {}) has an end without width controls",
                                     a.x, a.z, b.x, b.z));
    return;
  }

  // Nothing is cleared between calls, so indices are offset by what is already there. In a second
  // segment `first` is 6, and EndRight, 5, becomes index 11.
  const int first = static_cast<int>(vertices.size());
  const Vec3 side = engine::Normalized(TurnedClockwise(along, 90)) * (width / 2);
  // The second coordinate is the distance from `reference`, negative when the point lies behind it
  // along the road. With a `tile` of 0.5, a point 10 units ahead gets 5 and one 2 units behind
  // gets -1.
  const auto add = [&](Vec3 point, float u, Vec3 reference) {
    const Vec3 offset = point - reference;
    vertices.push_back(point);
    uvs.emplace_back(u, tile * length(offset) * (dot(offset, along) >= 0 ? 1.0f : -1.0f));
  };
  // These calls must keep the order of Corner, as the indices below rely on it.
  add(a, 0.5f, a);
  add(b, 0.5f, a);
  add(FirstControlFrom(start, along, ClockwiseAngle), 0, a + side);
  add(FirstControlFrom(start, along, CounterClockwiseAngle), 1, a - side);
  // Seen from the end, looking back, the sides swap: the clockwise search finds the control on the
  // start's left, hence u is 1 and the reference is `a - side`.
  add(FirstControlFrom(end, -along, ClockwiseAngle), 1, a - side);
  add(FirstControlFrom(end, -along, CounterClockwiseAngle), 0, a + side);

  // Two triangles lie on each side of the line from Start to End. All four are wound the same way,
  // so a changed order would turn a face over.
  for (const Corner corner :
       {Start, EndRight, StartRight, Start, StartLeft, End, End, EndRight, Start, End, StartLeft, EndLeft})
    triangles.push_back(first + corner);
}

}  // namespace tools
