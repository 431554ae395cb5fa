/*
 * Joins streets, footpaths, landings, ferry passages and door approaches into one network, cuts it
 * into short steps and copies it out as indexed nodes with neighbours. Then it takes each node as
 * a target and works out the next hop towards it from the others. Neighbours and `allWays` have to
 * be complete before that search, which walks the one and quotes the other in its error.
 */
#include "tools/plans/WalkingGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

#include <fmt/core.h>

#include "tools/plans/Measures.h"

namespace tools::plans {
namespace {

/// A walker who changes its mind goes straight from one neighbour of a node to another. Short steps keep it
/// out of the gardens.
constexpr double LongestStep = 5.6;

bool LiesOn(const std::vector<Segment>& ways, Point place) {
  return std::ranges::any_of(ways, [&](const Segment& way) { return way.DistanceTo(place) < 0.01; });
}

/// Streets come first, which makes node 0 one of theirs.
std::vector<Segment> AllSegments(const Plan& plan, const Ways& ways) {
  std::vector<Segment> all = ways.onFoot;
  for (const Ferry& ferry : ways.ferries) {
    for (const Ferry::Landing& landing : {ferry.from, ferry.to}) {
      all.push_back({landing.road, landing.head});
      all.push_back({landing.head, landing.berth});
    }
    std::ranges::copy(SegmentsOf(ferry.passage), std::back_inserter(all));
  }
  for (const Lot* lot : plan.Lots()) all.push_back(ways.Approach(*lot));
  all.push_back(ways.Approach(plan.factory));
  return all;
}

}  // namespace

WalkingGraph::WalkingGraph(const Plan& plan, const Ways& ways) {
  Network network(AllSegments(plan, ways));
  network.NodeAt(plan.factory.Door()).spawnPoint = true;
  network.Subdivide(LongestStep);
  for (const auto& node : network.Graph().Nodes()) {
    const auto carries = [&](const Ferry& ferry) {
      return LiesOn(SegmentsOf(ferry.passage), Flat(node->Position()));
    };
    // A berth is an end of the passage, so the foot of the ramp becomes a ship node too and sits
    // at sea level.
    if (std::ranges::any_of(ways.ferries, carries)) node->vehicleType = VehicleType::Ship;
  }

  // Used below as a subscript of `nodes`, which is filled in the order of Nodes(), so sibling
  // indices have to count up from 0 in that order.
  const auto indexOf = [](const Node& node) { return node.Owner().SiblingIndex(); };
  for (const auto& node : network.Graph().Nodes()) {
    const int index = indexOf(*node);
    const Point place = Flat(node->Position());
    const bool afloat = node->VehicleType() == VehicleType::Ship;
    nodes.emplace_back(index, Raised(place, afloat ? SeaLevel : WalkingLevel), node->VehicleType());
    if (node->SpawnPoint()) spawnIndices.push_back(index);
    // Leaves out jetties, sea and approaches, except for a node where one of them meets a street
    // or footpath.
    if (LiesOn(ways.onFoot, place)) normalIndices.push_back(index);
  }
  for (const Lot* lot : plan.Lots()) entrances[lot->name] = indexOf(network.NodeAt(lot->Door()));
  for (const Connection& connection : network.Graph().Connections()) {
    const int a = indexOf(*connection.nodes[0]), b = indexOf(*connection.nodes[1]);
    nodes[a].AddNearbyNode(b);
    nodes[b].AddNearbyNode(a);
  }
  for (const std::vector<Way>* kind : {&plan.streets, &plan.footpaths, &plan.ferries})
    allWays.insert(allWays.end(), kind->begin(), kind->end());
  for (CityNodeData& target : nodes) FindRoutesTo(target);
}

// Dijkstra's search outwards from the target. Connections run both ways, so the node from which
// another is reached is its next hop back. For a row 0-1-2 and target 2 the path becomes [1, 2,
// 2].
void WalkingGraph::FindRoutesTo(CityNodeData& target) const {
  using Reached = std::pair<float, int>;
  std::vector<float> distances(nodes.size(), std::numeric_limits<float>::infinity());
  std::priority_queue<Reached, std::vector<Reached>, std::greater<>> frontier;
  const auto reach = [&](int node, int nextHop, float length) {
    // Keeps the first of two equal routes, and turns outdated frontier entries into no-ops, since
    // their longer lengths improve nothing.
    if (length >= distances[node]) return;
    distances[node] = length;
    target.SetPath(node, nextHop);
    frontier.emplace(length, node);
  };

  target.SetPath(std::vector(nodes.size(), -1));
  reach(target.index, target.index, 0);
  while (!frontier.empty()) {
    const auto [length, node] = frontier.top();
    frontier.pop();
    for (const int near : nodes[node].nearbyNodes)
      reach(near, node, length + distance(nodes[near].pos, nodes[node].pos));
  }

  // A split network already fails for target 0, so with that node on a street the place named is
  // one cut off from it.
  if (const auto lost = std::ranges::find(target.path, -1); lost != target.path.end()) {
    const engine::Vec3 place = nodes[lost - target.path.begin()].pos;
    throw engine::AssetError(fmt::format("{}no way leads from ({}, {}) to ({}, {})",
                                         WrittenNear(allWays, Flat(place)), place.x, place.z, target.pos.x,
                                         target.pos.z));
  }
}

}  // namespace tools::plans
