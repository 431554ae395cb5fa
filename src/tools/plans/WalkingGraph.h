#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/bulbs/CityPathData.h"
#include "tools/plans/Ways.h"

namespace tools::plans {

/// What becomes a city's CityPathData: its ways and doors, with the shortest route between any two nodes.
struct WalkingGraph {
  /// Throws engine::AssetError, naming the way nearest to it, when some node cannot be reached.
  WalkingGraph(const Plan& plan, const Ways& ways);

  std::vector<CityNodeData> nodes;
  std::vector<int> normalIndices;
  std::vector<int> spawnIndices;
  std::map<std::string, int> entrances;  ///< By the name of the lot.

private:
  void FindRoutesTo(CityNodeData& target) const;

  std::vector<Way> allWays;  ///< Of the plan, for errors.
};

}  // namespace tools::plans
