/*
 * Answers two kinds of question about a city's walking graph: how to get from one node to another,
 * and which node to pick at random for a walker. Routes come from tables stored with each target
 * node, so a query just follows next hops until it arrives. The random pickers draw on the index
 * lists, some after projecting the streets through the main camera, and fall back on one another
 * when a list is empty. They index the nodes without checking, which relies on OnLoaded having
 * rejected an asset whose lists name a node that does not exist.
 */
#include "economy/bulbs/CityPathData.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "engine/assets/Node.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"

namespace {

// The table belongs to the target: entry i is the node to go to from i. With target 2 and the
// table {1, 2, -1}, a start at 0 gives {0, 1, 2}. A start that equals the target gives just
// itself, without reading the table.
std::vector<int> FollowHops(const std::vector<int>& nextHop, int from, int target) {
  std::vector<int> route{from};
  while (route.back() != target) {
    // A route that is longer than the table has come round in a circle.
    if (route.back() < 0 || route.back() >= std::ssize(nextHop) || route.size() > nextHop.size()) return {};
    route.push_back(nextHop[route.back()]);
  }
  return route;
}

// The list must not be empty; the callers test that first.
int AnyOf(const std::vector<int>& indices) {
  return indices[engine::random::Range(0, static_cast<int>(indices.size()))];
}

}  // namespace

std::vector<int> CityNodeData::GetPath(int from) const { return FollowHops(path, from, index); }

std::vector<int> BuildingPathData::GetPath(int from) const { return FollowHops(path, from, index); }

void CityPathData::Register(engine::Registry& types) {
  types.Enum<VehicleType>("VehicleType", {"None", "Ship"});
  types.Class<CityNodeData>("CityNodeData")
      .Field("index", &CityNodeData::index)
      .Field("pos", &CityNodeData::pos)
      .Field("path", &CityNodeData::path)
      .Field("nearbyNodes", &CityNodeData::nearbyNodes)
      .Field("vehicleType", &CityNodeData::vehicleType);
  types.Class<CityPathData, engine::Asset>("CityPathData")
      .Field("nodes", &CityPathData::nodes)
      .Field("normalIndices", &CityPathData::normalIndices)
      .Field("buildingIndices", &CityPathData::buildingIndices)
      .Field("spawnIndices", &CityPathData::spawnIndices);
}

void CityPathData::OnLoaded() {
  const auto require = [this](bool holds, const char* problem, int node) {
    if (!holds) throw engine::AssetError(name + "." + engine::Format(problem, node));
  };
  // Paths end at a node's own index while GetNode looks up by position, so the two must agree.
  // Checking the way to and from node 0 for every node finds isolated ones without trying all
  // pairs.
  for (int i = 0; i < std::ssize(nodes); ++i) {
    require(nodes[i].index == i, "nodes: the one at position {0} has another index", i);
    require(!GetPath(0, i).empty() && !GetPath(i, 0).empty(), "nodes: {0} is not connected to node 0", i);
  }
  // This also guarantees that a loaded city has at least one street, so the last fallback, -1, is
  // not reached there.
  require(std::ranges::count(normalIndices, 0) > 0, "normalIndices: node {0} must be a street", 0);
  for (const int street : normalIndices)
    require(GetNode(street), "normalIndices: there is no node {0}", street);
  for (const int door : buildingIndices)
    require(GetNode(door), "buildingIndices: there is no node {0}", door);
  // The neighbours are required because GetRandomNearSpawnIndex picks among them. GetNode is
  // tested first, so a bad index is reported and never used to read the nodes.
  for (const int spawn : spawnIndices) {
    require(GetNode(spawn) && !nodes[spawn].nearbyNodes.empty(), "spawnIndices: {0} has no neighbours",
            spawn);
  }
}

const CityNodeData* CityPathData::GetNode(int u) const {
  return u >= 0 && u < std::ssize(nodes) ? &nodes[u] : nullptr;
}

// The position is overwritten even when the node does not exist, so a caller cannot keep an old
// value by ignoring the result.
bool CityPathData::GetPos(int u, engine::Vec3& pos) const {
  const CityNodeData* node = GetNode(u);
  pos = node ? node->pos : engine::Vec3(0);
  return node != nullptr;
}

std::vector<int> CityPathData::GetPath(int u, int v) const {
  const CityNodeData* target = GetNode(v);
  return target ? target->GetPath(u) : std::vector<int>();
}

bool CityPathData::IsInsideCamera(engine::Vec3 pos, engine::Vec3& viewportPoint) {
  const engine::Camera* camera = engine::Camera::Main();
  // Dividing by the pixel size turns screen pixels into fractions of the view: on 1920 by 1080,
  // the pixel (960, 540) becomes (0.5, 0.5). Without a camera the point is -1 throughout, which
  // counts as outside.
  viewportPoint =
      camera ? camera->WorldToScreenPoint(pos) / engine::Vec3(camera->PixelSize(), 1) : engine::Vec3(-1);
  return viewportPoint.x >= 0 && viewportPoint.x <= 1 && viewportPoint.y >= 0 && viewportPoint.y <= 1;
}

int CityPathData::GetRandomNormalIndex() const { return normalIndices.empty() ? -1 : AnyOf(normalIndices); }

int CityPathData::GetRandomNormalIndexInsideCamera() const {
  std::vector<int> inView;
  for (const int street : normalIndices) {
    if (engine::Vec3 point; IsInsideCamera(nodes[street].pos, point)) inView.push_back(street);
  }
  return inView.empty() ? GetRandomNormalIndex() : AnyOf(inView);
}

int CityPathData::GetRandomSpawnIndex() const {
  return spawnIndices.empty() ? GetRandomNormalIndexInsideCamera() : AnyOf(spawnIndices);
}

int CityPathData::GetRandomNearSpawnIndex() const {
  const int spawn = GetRandomSpawnIndex();
  // Without spawn nodes the street found as a substitute is returned itself, not one of its
  // neighbours.
  return spawnIndices.empty() || nodes[spawn].nearbyNodes.empty() ? spawn : AnyOf(nodes[spawn].nearbyNodes);
}

int CityPathData::GetRandomNormalIndexOutsideCamera() const {
  enum class Side { Left, Right, Below, Above };
  std::map<Side, std::pair<float, int>> nearest;
  for (const int street : normalIndices) {
    engine::Vec3 point;
    if (IsInsideCamera(nodes[street].pos, point)) continue;
    // Left and right are tested before below and above, so a street at (-0.2, 1.3) belongs to the
    // left side.
    const Side side = point.x < 0   ? Side::Left
                      : point.x > 1 ? Side::Right
                      : point.y < 0 ? Side::Below
                                    : Side::Above;
    const std::pair candidate{std::max(std::abs(point.x), std::abs(point.y)), street};
    // The first street on a side is inserted as its best; later ones find that entry and replace
    // it only when strictly smaller, so a tie keeps the earlier street.
    auto& best = nearest.try_emplace(side, candidate).first->second;
    if (candidate.first < best.first) best = candidate;
  }
  std::vector<int> choices;
  choices.reserve(nearest.size());
  // Each side that has a street adds one choice, however many streets lie beyond it.
  for (const auto& [side, best] : nearest) choices.push_back(best.second);
  return choices.empty() ? GetRandomNormalIndex() : AnyOf(choices);
}
