/*
 * Builds a road graph from lines by cutting them wherever they touch or cross, and reads strips of
 * a given width back from it. Join makes nodes and connections, with NodeAt merging points that
 * nearly coincide. For ways, RefuseSharpCorners then checks the angles and Ease rounds the bends,
 * in that order, because easing changes the connections that the check matches to their ways by
 * index.
 */
#include "tools/plans/Network.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "engine/assets/Node.h"
#include "tools/plans/Measures.h"
#include "tools/roads/RoadMeshBuilder.h"

namespace tools::plans {
namespace {

// Points closer than this count as one place, and shorter pieces of road are dropped.
constexpr double Touching = 0.01;
/// Below this, the edges of two ways that leave a node together meet far beyond it, and the mesh swept along
/// them reaches out of the city. The cities' plans meet at right angles.
constexpr double SharpestCorner = 30;

Point PlaceOf(const Node& node) { return Flat(node.Position()); }

/// Where a way leaves a node for: degrees about the up axis, and the way.
struct Leaving {
  double heading;
  const Way* way;
};

/// Where `all` touch or cross `segment`, in order along it.
Line StopsAlong(const Segment& segment, const std::vector<Segment>& all) {
  // `segment` is itself among `all`, so its own two ends are stops as well. A place shared by
  // several segments is listed several times; Join skips the tiny pieces between such repeats.
  Line stops;
  for (const Segment& other : all) {
    for (const Point end : {other.from, other.to}) {
      if (segment.DistanceTo(end) < Touching) stops.push_back(end);
    }
    if (const auto crossing = segment.Crossing(other)) stops.push_back(*crossing);
  }
  std::ranges::sort(stops, {}, [&](Point stop) { return distance(stop, segment.from); });
  return stops;
}

}  // namespace

std::vector<Segment> SegmentsOf(const Line& line) {
  std::vector<Segment> segments;
  for (std::size_t i = 1; i < line.size(); ++i) segments.push_back({line[i - 1], line[i]});
  return segments;
}

// Measures to the nearest spot on each line, not just to its corners. Every way needs at least one
// point, as the search starts from the front one.
std::string WrittenNear(const std::vector<Way>& ways, Point point) {
  const auto distanceTo = [&](const Way& way) {
    double nearest = distance(way.line.front(), point);
    for (const Segment& segment : SegmentsOf(way.line))
      nearest = std::min(nearest, segment.DistanceTo(point));
    return nearest;
  };
  return ways.empty() ? "" : std::ranges::min(ways, {}, distanceTo).place + ": ";
}

// Bends stay sharp and no angle is checked here. `ways` stays empty, so errors from Strips name no
// line of the plan.
Network::Network(const std::vector<Segment>& segments) { Join(segments); }

Network::Network(const std::vector<Way>& ways, double reach) : ways(ways) {
  std::vector<Segment> segments;
  std::vector<const Way*> wayOf;
  // Walks the member, not the parameter it hides: the pointers kept in `wayOf` must lead to the
  // network's own copy.
  for (const Way& way : this->ways) {
    for (const Segment& segment : plans::SegmentsOf(way.line)) {
      segments.push_back(segment);
      wayOf.push_back(&way);
    }
  }
  std::vector<const Way*> madeBy;
  for (const std::size_t segment : Join(segments)) madeBy.push_back(wayOf[segment]);
  RefuseSharpCorners(madeBy);
  // Goes over a copy because Ease adds and deletes nodes. The nodes it adds along a curve are
  // therefore not eased in turn.
  for (const auto& node : std::vector(road.Nodes())) Ease(*node, reach);
}

// Lines (0, 0)-(4, 0) and (2, -2)-(2, 2) cross at (2, 0), which gives four connections, made by 0,
// 0, 1, 1.
std::vector<std::size_t> Network::Join(const std::vector<Segment>& segments) {
  std::vector<std::size_t> madeBy;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    for (const Segment& piece : SegmentsOf(StopsAlong(segments[i], segments))) {
      if (piece.Length() < Touching) continue;
      // Looked up in a statement of its own, since the order in which arguments are evaluated is
      // not fixed and the order of new nodes would vary with it.
      Node& from = NodeAt(piece.from);
      road.Connect(from, NodeAt(piece.to));
      // Credits segment `i` with however many connections the call added, even none, which keeps
      // `madeBy` as long as the list of connections.
      madeBy.resize(road.Connections().size(), i);
    }
  }
  return madeBy;
}

void Network::RefuseSharpCorners(const std::vector<const Way*>& madeBy) const {
  std::unordered_map<const Node*, std::vector<Leaving>> leaving;
  for (std::size_t i = 0; i < madeBy.size(); ++i) {
    const Connection& connection = road.Connections()[i];
    // A road from a node to itself has no heading.
    if (connection.nodes[0].Get() == connection.nodes[1].Get()) continue;
    for (const int end : {0, 1}) {
      const Node& node = *connection.nodes[end];
      const Point towards = PlaceOf(connection.GetOtherEnd(node)) - PlaceOf(node);
      leaving[&node].push_back({glm::degrees(std::atan2(towards.y, towards.x)), madeBy[i]});
    }
  }
  // In the order of the nodes, so that the same plan always meets the same fault first.
  for (const auto& node : road.Nodes()) {
    std::vector<Leaving>& roads = leaving[node.Get()];
    std::ranges::sort(roads, {}, &Leaving::heading);
    // Compares neighbours by heading and wraps round at the end. Headings -170, 0 and 175 have
    // gaps of 170, 175 and, with 360 added, 15, which is refused. A node with a single road has no
    // angle to check.
    for (std::size_t i = 0; roads.size() > 1 && i < roads.size(); ++i) {
      const Leaving& next = roads[(i + 1) % roads.size()];
      const double angle = next.heading - roads[i].heading + (i + 1 == roads.size() ? 360 : 0);
      if (angle >= SharpestCorner) continue;
      const Point place = PlaceOf(*node);
      throw engine::AssetError(fmt::format(
          "{}: two ways meet at ({:g}, {:g}) at {:.3g} degrees, and ways need to meet at {} degrees or more",
          std::max(roads[i].way, next.way)->place, place.x, place.y, angle, SharpestCorner));
    }
  }
}

// Replaces a bend between exactly two roads by a chain of short straight ones. Dead ends and
// junctions stay as they are.
void Network::Ease(Node& bend, double reach) {
  const std::vector<Connection> roads = road.GetConnectionsOf(bend);
  if (roads.size() != 2) return;
  Node& before = roads[0].GetOtherEnd(bend);
  Node& after = roads[1].GetOtherEnd(bend);
  const Segment back{PlaceOf(bend), PlaceOf(before)}, on{PlaceOf(bend), PlaceOf(after)};
  // Zero for a straight road, 90 for a right angle. The clamp is needed because rounding can push
  // the dot product just past 1, where acos gives NaN.
  const double turn =
      180 - glm::degrees(std::acos(std::clamp(dot(back.Direction(), on.Direction()), -1.0, 1.0)));
  if (turn < 10) return;

  // Taking less than half of either road leaves room for a bend at its other end. With a reach of
  // 3 and roads of 4 and 10, the cut is 1.8.
  const double cut = std::min({reach, back.Length() * 0.45, on.Length() * 0.45});
  Node& start = NodeAt(back.At(cut));
  Node& end = NodeAt(on.At(cut));
  // With handles of about this share of the way to the corner, a Bezier curve over a right angle
  // stays close to a quarter circle.
  constexpr float CircularHandle = 0.55f;
  Connection curve(start, end, (bend.Position() - start.Position()) * CircularHandle,
                   (bend.Position() - end.Position()) * CircularHandle);
  // A turn of 90 degrees asks for 3, one of 45 for 2.
  curve.CalculateBezierPoint(static_cast<int>(std::ceil(turn / 31)));

  // Links `before` to the curve's points one after another. The last point has to fall within
  // Touching of `end`, so that NodeAt finds that node again and the chain runs on to `after`.
  Node* last = &before;
  for (const engine::Vec3 point : curve.BezierPoints[0]) {
    Node& next = NodeAt(Flat(point));
    road.Connect(*std::exchange(last, &next), next);
  }
  road.Connect(end, after);
  // The bend goes last, as the curve is worked out from its position.
  bend.SetHidden(true);
  road.DeleteHidden();
}

std::vector<Segment> Network::Segments() const {
  std::vector<Segment> segments;
  for (const Connection& each : road.Connections())
    segments.push_back({PlaceOf(*each.nodes[0]), PlaceOf(*each.nodes[1])});
  return segments;
}

std::vector<Network::Strip> Network::Strips(double width) {
  using enum RoadMeshBuilder::Corner;
  road.CreateWidth(road.Connections(), static_cast<float>(width));
  RoadMeshBuilder builder;
  std::vector<Strip> strips;
  for (const Connection& connection : road.Connections()) {
    // Emptied for every road, so that the corner indices below refer to this road's vertices.
    builder.vertices.clear();
    builder.CreateSegment(connection, static_cast<float>(width));
    if (builder.vertices.empty()) {
      const Node& end = *connection.nodes[connection.nodes[0]->Controls().empty() ? 0 : 1];
      const Point place = PlaceOf(end);
      throw engine::AssetError(fmt::format("{}two roads of the plan lie on top of each other at ({:g}, {:g})",
                                           WrittenNear(ways, place), place.x, place.y));
    }
    const auto edge = [&](int from, int to) {
      return Segment{Flat(builder.vertices[from]), Flat(builder.vertices[to])};
    };
    strips.push_back({edge(Start, End), edge(StartLeft, EndLeft), edge(StartRight, EndRight)});
  }
  return strips;
}

// Tries the nodes in order and takes the first one near enough; null when there is none.
Node* Network::Find(Point point) const {
  for (const auto& node : road.Nodes()) {
    if (distance(PlaceOf(*node), point) < Touching) return node.Get();
  }
  return nullptr;
}

Node& Network::NodeAt(Point point) {
  Node* found = Find(point);
  return found ? *found : road.CreateNode(Raised(point, 0));
}

// Repeats whole passes until one splits nothing: a road of 10 with `longest` 3 goes to 5, then to
// 2.5, and a third pass ends it. `longest` must be above zero. Each pass runs over a copy, since
// Insert changes the connections.
void Network::Subdivide(double longest) {
  for (bool again = true; std::exchange(again, false);) {
    for (const Connection& connection : std::vector(road.Connections())) {
      if (connection.Magnitude() <= longest) continue;
      road.Insert(*connection.nodes[0], *connection.nodes[1]);
      again = true;
    }
  }
}

// Zero where there is no node; 1 marks a dead end.
int Network::RoadsAt(Point point) const {
  const Node* node = Find(point);
  return node ? static_cast<int>(road.GetConnectionsOf(*node).size()) : 0;
}

}  // namespace tools::plans
