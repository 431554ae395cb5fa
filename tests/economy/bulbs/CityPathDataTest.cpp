/*
 * Checks routes and random starting points on a small walking graph written as text. Every node
 * carries a row of hops from which GetPath builds a route, and the index lists decide where
 * walkers may start. Tests change the loaded graph in place, and later calls to Graph see those
 * changes.
 */
#include "economy/bulbs/CityPathData.h"

#include <set>
#include <vector>

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace {

/// A street of three nodes, with the factory at its far end.
constexpr const char* Street = R"(
class: CityPathData
nodes:
  - [0, [0, 0, 0], [0, 0, 1], [1]]
  - [1, [50, 0, 0], [1, 1, 1], [0, 2]]
  - [2, [100, 0, 0], [1, 2, 2], [1], Ship]
normalIndices: [0, 1]
spawnIndices: [2]
)";

class WalkingGraph : public EngineTest {
protected:
  WalkingGraph() { engine::Assets::AddText("TestStreet", Street); }
  static CityPathData& Graph() { return engine::Assets::Load<CityPathData>("TestStreet"); }

  // Collects the distinct results of 50 draws. Of two equally likely nodes, one would be missed
  // with a chance of 2 in 2^50.
  static std::set<int> Draws(int (CityPathData::*pick)() const) {
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw) drawn.insert((Graph().*pick)());
    return drawn;
  }
};

TEST_F(WalkingGraph, GivesARouteOrNone) {
  EXPECT_EQ(Graph().GetPath(0, 2), (std::vector{0, 1, 2}));
  EXPECT_EQ(Graph().GetPath(1, 1), std::vector{1});
  EXPECT_TRUE(Graph().GetPath(3, 0).empty());
  EXPECT_TRUE(Graph().GetPath(0, -1).empty());
  for (const int brokenHop : {-1, 0, 1, 7}) {
    // The route to 2 is read from node 2's row, where entry 1 names the step to take from node 1.
    // The four values mean no step, a step back to 0 that would circle forever, standing still,
    // and a node that does not exist.
    Graph().nodes[2].SetPath(1, brokenHop);
    EXPECT_TRUE(Graph().GetPath(0, 2).empty()) << brokenHop;
  }
}

TEST_F(WalkingGraph, FallsBackFromSpawnsToStreetsInViewToAnyStreet) {
  EXPECT_EQ(Draws(&CityPathData::GetRandomSpawnIndex), std::set{2});
  // Node 1 is the neighbour of spawn 2 that is also listed as a street.
  EXPECT_EQ(Draws(&CityPathData::GetRandomNearSpawnIndex), std::set{1});
  Graph().spawnIndices.clear();
  engine::SceneObject& camera = Spawn("{position: [0, 0, -10], Camera: {main: true}}");
  EXPECT_EQ(Draws(&CityPathData::GetRandomSpawnIndex), std::set{0});
  EXPECT_EQ(Draws(&CityPathData::GetRandomNormalIndexOutsideCamera), std::set{1});
  // No street is in view from here, so the draw widens to both; node 2 is not listed as a street
  // and never appears.
  camera.SetPosition({0, 500, -10});
  EXPECT_EQ(Draws(&CityPathData::GetRandomSpawnIndex), (std::set{0, 1}));
  Graph().normalIndices.clear();
  EXPECT_EQ(Graph().GetRandomNearSpawnIndex(), -1);
}

TEST_F(WalkingGraph, IsRefusedWhenItIsInPieces) {
  // The -1 entries say that neither node can reach the other, which is enough to refuse the graph
  // on loading.
  engine::Assets::AddText(
      "TestIslands", "{class: CityPathData, nodes: [[0, 0, [0, -1]], [1, 0, [-1, 1]]], normalIndices: [0]}");
  EXPECT_THROW(engine::Assets::Load<CityPathData>("TestIslands"), engine::AssetError);
}

}  // namespace
