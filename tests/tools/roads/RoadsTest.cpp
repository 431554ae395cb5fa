/*
 * Builds small road graphs and compares their width controls, mesh data and connections with
 * numbers worked out by hand. A RoadCreator and a RoadMeshBuilder sit on one scene object and work
 * on the same nodes. A test therefore joins nodes first, then gives them a width or controls, and
 * asks for a mesh or a snap last.
 */
#include "support/EngineTest.h"
#include "tools/roads/RoadCreator.h"
#include "tools/roads/RoadMeshBuilder.h"

namespace tools {
namespace {

using engine::Vec3;

void ExpectPoints(const std::vector<Vec3>& points, const std::vector<Vec3>& expected) {
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_LT(distance(points[i], expected[i]), 1e-4f) << "point " << i;
}

class Roads : public EngineTest {
protected:
  /// A node at the origin with a road to each of `ends`, two units wide.
  Node& Junction(const std::vector<Vec3>& ends) {
    Node& middle = road.CreateNode(Vec3(0));
    for (const Vec3 end : ends) road.Connect(middle, road.CreateNode(end));
    // The width has to wait until every end is connected, because a corner depends on the roads on
    // both sides of it.
    road.CreateWidth(road.Connections(), 2);
    return middle;
  }

  // Stays the first member, because road and builder are bound to components that are added to it
  // during initialisation.
  engine::SceneObject root{"Roads"};
  RoadCreator& road = root.Add<RoadCreator>();
  RoadMeshBuilder& builder = root.Add<RoadMeshBuilder>();
};

TEST_F(Roads, ControlsLieWhereTheEdgesOfNeighbouringRoadsMeet) {
  ExpectPoints(Junction({{0, 0, 5}}).Controls(), {{-1, 0, 0}, {1, 0, 0}});
  ExpectPoints(Junction({{0, 0, 5}, {0, 0, -5}}).Controls(), {{-1, 0, 0}, {1, 0, 0}});
  // With width 2 the road along z has its edges at x = -1 and 1, and the road along x at z = -1
  // and 1, so they cross at (-1, 0, -1) and (1, 0, 1).
  ExpectPoints(Junction({{0, 0, 5}, {5, 0, 0}}).Controls(), {{-1, 0, -1}, {1, 0, 1}});
  ExpectPoints(Junction({{0, 0, 5}, {5, 0, 0}, {-5, 0, 0}}).Controls(), {{-1, 0, 1}, {1, 0, 1}, {0, 0, -1}});
}

TEST_F(Roads, ASegmentIsSixVerticesThatFaceUp) {
  Junction({{0, 0, 4}});
  builder.tile = 2;
  builder.CreateSegment(road.Connections()[0], 2);

  ExpectPoints(builder.vertices, {{0, 0, 0}, {0, 0, 4}, {1, 0, 0}, {-1, 0, 0}, {-1, 0, 4}, {1, 0, 4}});
  std::vector<Vec3> uvs;
  for (const engine::Vec2 uv : builder.uvs) uvs.emplace_back(uv, 0);
  ExpectPoints(uvs, {{0.5, 0, 0}, {0.5, 8, 0}, {0, 0, 0}, {1, 0, 0}, {1, 8, 0}, {0, 8, 0}});
  // The order of the corners decides the facing: for 0, 5, 2 the cross product (1, 0, 4) x (1, 0,
  // 0) is (0, 4, 0), which points up.
  EXPECT_EQ(builder.triangles, (std::vector{0, 5, 2, 0, 3, 1, 1, 5, 0, 1, 3, 4}));
}

TEST_F(Roads, RoadsThatLeaveInOneDirectionAreReportedAndSkipped) {
  EXPECT_TRUE(Junction({{0, 0, 4}, {0, 0, 8}}).Controls().empty());
  builder.CreateSegment(road.Connections()[0], 2);
  EXPECT_TRUE(builder.vertices.empty());
  EXPECT_EQ(Logged("in one direction"), 1);
  EXPECT_EQ(Logged("without width controls"), 1);
}

TEST_F(Roads, EditingKeepsTheGraphConsistent) {
  Node& a = road.CreateNode({2, 0, 5});
  Node& b = road.Extrude(a);
  ExpectPoints({b.Position()}, {{3, 0, 5}});
  road.Connect(a, b);
  EXPECT_EQ(road.Insert(a, a), nullptr);
  EXPECT_EQ(road.ConnectionCount(), 1);

  Node& middle = *road.Insert(a, b);
  Connection* direct = nullptr;
  EXPECT_FALSE(road.IsConnected(a, b, direct));
  EXPECT_EQ(road.GetConnections({&a, &middle}).size(), 1u);
  b.Owner().SetPosition({2.6, 0, 5});
  EXPECT_TRUE(road.GetAllOrderedConnections()[0].HasNodes(b, middle));

  middle.SetHidden(true);
  road.DeleteHidden();
  // The hidden node takes both its connections with it, and its former neighbours are not joined
  // again.
  EXPECT_EQ(road.NodeCount(), 2);
  EXPECT_EQ(road.ConnectionCount(), 0);
}

TEST_F(Roads, OnlyCloseControlsOfDifferentNodesSnap) {
  Node& first = road.CreateNode({0, 0, 0});
  // The other node's control lies at 2 - 1 = 1, so the gaps are 0.09, which snaps, and 0.11, which
  // does not. These two are just 0.02 apart but share a node, so they stay separate.
  first.controls = {{0.91, 0, 0}, {0.89, 0, 0}};
  road.CreateNode({2, 0, 0}).controls = {{-1, 0, 0}};
  builder.SnapWidthControls();
  ExpectPoints(first.Controls(), {{1, 0, 0}, {0.89, 0, 0}});
}

TEST_F(Roads, ACurveIsStraightUntilItIsSampled) {
  Node& from = road.CreateNode({0, 0, 0});
  Connection curve(from, road.CreateNode({4, 0, 0}), {0, 0, 3}, {0, 0, 3});
  EXPECT_FLOAT_EQ(curve.BezierMagnitude(), 9);
  ExpectPoints({curve.Direction()[0], curve.Direction()[1]}, {{4, 0, 0}, {-4, 0, 0}});
  curve.CalculateBezierPoint(2);
  // Halfway along, the curve is at (2, 0, 2.25), since 0.75 * 3 = 2.25; each direction now leads
  // from its own end to that point.
  ExpectPoints({curve.Direction()[0], curve.Direction()[1]}, {{2, 0, 2.25}, {-2, 0, 2.25}});
}

TEST_F(Roads, TheToolsRemoveThemselvesFromARunningGame) {
  const engine::SceneObject& object =
      Spawn("{RoadCreator: {}, RoadMeshBuilder: {}, Environment: {}, children: [{Node: {}}]}");
  Step();
  EXPECT_TRUE(object.Components().empty());
  EXPECT_TRUE(object.Children().empty());
}

}  // namespace
}  // namespace tools
