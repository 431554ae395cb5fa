/*
 * Checks the outline around a city's blocks, from the convex hull beneath it to the scene
 * components that gather its points. The hull is tested on plain lists. The components are tested
 * in spawned scenes, where FindAllPoints has to run before the points of a block count.
 */
#include "tools/boundary/Boundary.h"

#include "support/EngineTest.h"
#include "tools/geometry/ConvexHull.h"

namespace tools {
namespace {

using Points = std::vector<engine::Vec3>;

TEST(ConvexHull, KeepsOnlyTheCornersWhateverLiesInLine) {
  // One corner is raised to 7 to show that the hull is taken over x and z, and that a corner keeps
  // its height. In the third case below, the point (0, 0, 1) lies along an edge but comes first in
  // the list, and it stays as the hull's start.
  const Points square{{0, 0, 0}, {2, 0, 0}, {2, 7, 2}, {0, 0, 2}};
  const std::pair<Points, Points> cases[] = {
      {{{1, 0, 1}, square[2], square[0], square[3], square[1]}, square},
      {{square[0], {1, 0, 0}, square[1], square[1], {2, 0, 1}, square[2], square[3], {0, 0, 1}}, square},
      {{{0, 0, 1}, square[0], square[1], square[2], square[3]},
       {{0, 0, 1}, square[0], square[1], square[2], square[3]}},
      {{{1, 0, 1}, {0, 0, 0}, {3, 0, 3}, {2, 0, 2}}, {{0, 0, 0}, {3, 0, 3}}},
      {{square[0], square[0], square[0]}, {square[0]}}};
  for (const auto& [points, hull] : cases) EXPECT_EQ(ConvexHull::Compute(points), hull);
}

using BoundaryTest = EngineTest;

TEST_F(BoundaryTest, TheOutlineFollowsTheEnabledBlocks) {
  Spawn(R"(
CameraBoundary: {}
children:
  - {Boundary: {block: A}, children: [{position: [0, 0, 0]}, {position: [4, 0, 0]}, {position: [9, 0, 9], active: false}]}
  - {Boundary: {block: B}, children: [{position: [4, 0, 0]}, {position: [0, 0, 4]}]})");
  CameraBoundary& city = *CameraBoundary::Instance();
  for (Boundary* block : city.ChildBoundaries()) block->FindAllPoints();
  // The inactive point at (9, 0, 9) is left out, and (4, 0, 0), which both blocks have, appears
  // once.
  EXPECT_EQ(city.Compute(), (Points{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}}));

  city.DisableAll();
  city.EnableBlock(BlockTag::A);
  // No block here has this tag, and block A has two active points, too few for an outline.
  city.EnableBlock(BlockTag::Park);
  EXPECT_FALSE(city.Compute());
}

TEST_F(BoundaryTest, MissingCornersAreAddedOnceThereIsACamera) {
  Boundary& boundary = *Spawn("Boundary: {}").Get<Boundary>();
  // The points span a square of 4. (3.96, 0, 0.04) is 0.04 off the corner (4, 0, 0) on each axis
  // and counts as it, while (0.06, 0, 4) is 0.06 off (0, 0, 4), so that corner is added as the
  // fifth point.
  for (const engine::Vec3 point : Points{{0, 0, 0}, {4, 0, 4}, {3.96, 0, 0.04}, {0.06, 0, 4}})
    boundary.AddPoint(point);
  boundary.FindAllPoints();
  boundary.CreateOtherPoints();
  EXPECT_EQ(Logged("No camera"), 1);

  Spawn("{position: [10, 0, 0], CameraController: {}}");
  boundary.CreateOtherPoints();
  boundary.FindAllPoints();
  ASSERT_EQ(boundary.Points().size(), 5u);
  EXPECT_EQ(boundary.Points().back(), engine::Vec3(0, 0, 4));

  boundary.ClearAll();
  EXPECT_TRUE(boundary.Owner().Children().empty());
}

}  // namespace
}  // namespace tools
