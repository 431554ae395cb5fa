#include "tools/plans/Network.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "tools/plans/Measures.h"
#include "tools/roads/RoadMeshBuilder.h"

namespace tools::plans {
namespace {

constexpr double Touching = 0.01;

Point PlaceOf(const Node& node) { return Flat(node.Position()); }

std::vector<Segment> SegmentsOf(const std::vector<Line>& lines) {
  std::vector<Segment> all;
  for (const Line& line : lines) std::ranges::copy(plans::SegmentsOf(line), std::back_inserter(all));
  return all;
}

/// Where `all` touch or cross `segment`, in order along it.
Line StopsAlong(const Segment& segment, const std::vector<Segment>& all) {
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

Network::Network(const std::vector<Segment>& segments) {
  for (const Segment& segment : segments) {
    for (const Segment& piece : SegmentsOf(StopsAlong(segment, segments))) {
      if (piece.Length() < Touching) continue;
      Node& from = NodeAt(piece.from);
      road.Connect(from, NodeAt(piece.to));
    }
  }
}

Network::Network(const std::vector<Line>& lines, double reach) : Network(SegmentsOf(lines)) {
  for (const auto& node : std::vector(road.Nodes())) Ease(*node, reach);
}

void Network::Ease(Node& bend, double reach) {
  const std::vector<Connection> roads = road.GetConnectionsOf(bend);
  if (roads.size() != 2) return;
  Node& before = roads[0].GetOtherEnd(bend);
  Node& after = roads[1].GetOtherEnd(bend);
  const Segment back{PlaceOf(bend), PlaceOf(before)}, on{PlaceOf(bend), PlaceOf(after)};
  const double turn =
      180 - glm::degrees(std::acos(std::clamp(dot(back.Direction(), on.Direction()), -1.0, 1.0)));
  if (turn < 10) return;

  const double cut = std::min({reach, back.Length() * 0.45, on.Length() * 0.45});
  Node& start = NodeAt(back.At(cut));
  Node& end = NodeAt(on.At(cut));
  constexpr float CircularHandle = 0.55f;
  Connection curve(start, end, (bend.Position() - start.Position()) * CircularHandle,
                   (bend.Position() - end.Position()) * CircularHandle);
  curve.CalculateBezierPoint(static_cast<int>(std::ceil(turn / 31)));

  Node* last = &before;
  for (const engine::Vec3 point : curve.BezierPoints[0]) {
    Node& next = NodeAt(Flat(point));
    road.Connect(*std::exchange(last, &next), next);
  }
  road.Connect(end, after);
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
    builder.vertices.clear();
    builder.CreateSegment(connection, static_cast<float>(width));
    if (builder.vertices.empty()) throw std::runtime_error("Two roads of the plan lie on top of each other");
    const auto edge = [&](int from, int to) {
      return Segment{Flat(builder.vertices[from]), Flat(builder.vertices[to])};
    };
    strips.push_back({edge(Start, End), edge(StartLeft, EndLeft), edge(StartRight, EndRight)});
  }
  return strips;
}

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

void Network::Subdivide(double longest) {
  for (bool again = true; std::exchange(again, false);) {
    for (const Connection& connection : std::vector(road.Connections())) {
      if (connection.Magnitude() <= longest) continue;
      road.Insert(*connection.nodes[0], *connection.nodes[1]);
      again = true;
    }
  }
}

int Network::RoadsAt(Point point) const {
  const Node* node = Find(point);
  return node ? static_cast<int>(road.GetConnectionsOf(*node).size()) : 0;
}

}  // namespace tools::plans
