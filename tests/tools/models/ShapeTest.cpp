/*
 * Checks the solids that models are built from, and the mesh made of them. Volume serves as a
 * single test for gaps, flipped faces and wrong sizes, because any of these changes the sum.
 */
#include "tools/models/shapes/Shape.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "tools/models/shapes/Meshing.h"
#include "tools/models/shapes/Primitives.h"

namespace tools::models {
namespace {

/// Right only when the shape is closed and every face looks outwards.
double Volume(const Shape& shape) {
  // Moved off the origin, since the sum for a closed shape does not depend on where it stands,
  // while that for an open one does.
  const Shape moved = shape.At(3, 5, 7);
  const auto& corners = moved.Corners();
  double volume = 0;
  for (size_t i = 0; i < corners.size(); i += 3) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of this
    // product. Faces that look away from the origin add and the others subtract.
    volume += glm::dot(corners[i].position, glm::cross(corners[i + 1].position, corners[i + 2].position)) / 6;
  }
  return volume;
}

TEST(Shape, SolidsAreClosedAndFaceOutwards) {
  // The outline covers 2 + 2 = 4, so at a depth of 2 it holds 8, whichever way round it is given.
  // The box scaled by -2 is mirrored, and its volume stays positive only if its faces are turned
  // back outwards. The taper is a pyramid, 3 * 3 * 2 / 3 = 6.
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::pair<Shape, double> solids[] = {
      {Box(1, 2, 3, Red), 6},
      {Box(1, 2, 3, Red).Turn(30).Scale(-2, 1, 1), 12},
      {Taper({3, 3}, {0, 0}, 2, Red), 6},
      {Extrude(ell, 2, Red), 8},
      {Extrude({ell.rbegin(), ell.rend()}, 2, Red), 8},
      {Ball(1, Red, 4), 4.0 / 3},
  };
  for (const auto& [solid, volume] : solids) EXPECT_NEAR(Volume(solid), volume, 1e-9);
}

TEST(Shape, TrimmingKeepsWhatIsSeenOrCastsAShadow) {
  // The top, the front and the side; and of a large box, the wall that only the moon sees.
  EXPECT_EQ(Box(0.2, 0.2, 0.2, Red).Trimmed().TriangleCount(), 6);
  EXPECT_EQ(Box(3, 3, 3, Red).Trimmed().TriangleCount(), 8);
}

TEST(Meshing, EachWindowHasOneSeedAndFillsItsUvSquare) {
  const engine::MeshData mesh = ToMesh(Panel(0.5, 0.8, Amber).Row(2, {1, 0, 0}).Turn(90));
  ASSERT_EQ(mesh.vertices.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const engine::Vertex& vertex = mesh.vertices[i];
    EXPECT_EQ(vertex.surface, engine::Surface::Window);
    // Two panels have four vertices each, and i / 4 * 4 finds the first of the panel: for vertex 6
    // it is 4.
    EXPECT_EQ(vertex.seed, mesh.vertices[i / 4 * 4].seed);
    // The panel is 0.8 high, so v runs from 0 at its foot to 1 at its top. The turn about y leaves
    // heights as they were.
    EXPECT_NEAR(vertex.uv.y, vertex.position.y / 0.8, 1e-6);
  }
  EXPECT_NE(mesh.vertices[0].seed, mesh.vertices[4].seed);
}

}  // namespace
}  // namespace tools::models
