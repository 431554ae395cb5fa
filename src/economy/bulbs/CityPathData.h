#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

/// What walkers ride at a node.
enum class VehicleType { None, Ship };

/// A point of the walking graph, with the way to it from every other.
struct CityNodeData {
  CityNodeData() = default;
  CityNodeData(int index, engine::Vec3 pos, VehicleType vehicleType = VehicleType::None)
      : index(index), pos(pos), vehicleType(vehicleType) {}

  engine::Vec3 Pos() const { return pos; }
  /// From node `from` to this one, both included. Empty when there is no way.
  std::vector<int> GetPath(int from) const;

  void AddNearbyNode(int nodeIndex) {
    if (std::ranges::count(nearbyNodes, nodeIndex) == 0) nearbyNodes.push_back(nodeIndex);
  }
  void SetPath(std::vector<int> table) { path = std::move(table); }
  void SetPath(int from, int to) { path.at(from) = to; }

  int index = 0;
  engine::Vec3 pos{0};
  std::vector<int> path;  ///< For each node, the next one on the way here; -1 for none.
  std::vector<int> nearbyNodes;
  VehicleType vehicleType = VehicleType::None;
};

/// A city's walking graph. Every route is worked out beforehand, so walkers never search.
class CityPathData final : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  /// None for an index that is no node's.
  const CityNodeData* GetNode(int u) const;
  /// False, with the zero vector, for an index that is no node's.
  bool GetPos(int u, engine::Vec3& pos) const;
  /// From u to v, both included. Empty when there is no way.
  std::vector<int> GetPath(int u, int v) const;

  static bool IsInsideCamera(engine::Vec3 pos, engine::Vec3& viewportPoint);

  // Each of these falls back on the one before it, and the first on -1.
  int GetRandomNormalIndex() const;
  int GetRandomNormalIndexInsideCamera() const;
  int GetRandomSpawnIndex() const;
  /// A neighbour of a spawn node.
  int GetRandomNearSpawnIndex() const;
  /// A street node just beyond one edge of the view.
  int GetRandomNormalIndexOutsideCamera() const;

  std::vector<CityNodeData> nodes;
  std::vector<int> normalIndices;    ///< Streets.
  std::vector<int> buildingIndices;  ///< Entrances.
  std::vector<int> spawnIndices;

private:
  void OnLoaded() override;
};

/// The way to one building from every node.
struct BuildingPathData {
  std::vector<int> GetPath(int from) const;

  int index = 0;
  std::vector<int> path;
};
