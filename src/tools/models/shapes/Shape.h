#pragma once

#include <functional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tools/models/shapes/Paint.h"

namespace tools::models {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;

/// Painted triangles that are put together by value: `house += Box(2, 1, 2, Cream).Turn(45).At(1, 0, 0)`.
/// Angles are degrees. The camera sees the faces that look towards -z (the front) and -x (the side).
class Shape {
public:
  struct Corner {
    Vec3 position;
    Vec3 normal;
    Paint paint;
  };
  struct Bounds {
    Vec3 min;
    Vec3 max;
  };

  /// Corners run clockwise as seen from outside. A triangle without area is dropped.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) {
    left += right;
    return left;
  }

  Shape At(double x, double y, double z) const { return At({x, y, z}); }
  Shape At(Vec3 offset) const;
  Shape Up(double y) const { return At(0, y, 0); }
  /// About y: clockwise as seen from above.
  Shape Turn(double degrees) const;
  /// About x: the top leans towards +z.
  Shape Pitch(double degrees) const;
  /// About z: the top leans towards -x.
  Shape Roll(double degrees) const;
  Shape Scale(double factor) const { return Scale(factor, factor, factor); }
  /// A negative factor mirrors.
  Shape Scale(double x, double y, double z) const;
  Shape Transformed(const glm::dmat4& matrix) const;

  /// The shape and its mirror image across x = 0.
  Shape Paired() const { return *this + Scale(-1, 1, 1); }
  /// `count` copies, `step` apart and centred on the shape.
  Shape Row(int count, Vec3 step) const;
  /// `count` copies turned evenly about y.
  Shape Around(int count) const;
  Shape TwoSided() const;
  /// Shaded as one round body instead of in facets.
  Shape Smooth() const;
  /// Darker towards its foot, where less light reaches.
  Shape Grounded(double shade = 0.8) const;
  /// Every triangle in the paint chosen for its index.
  Shape Repainted(const std::function<Paint(int triangle)>& choose) const;
  /// Without the faces that neither the camera nor the moon can see: for things that never turn.
  Shape Trimmed() const;
  /// Without the faces that look at the ground: for things that only turn about y.
  Shape WithoutUnderside() const;

  const std::vector<Corner>& Corners() const { return corners; }
  int TriangleCount() const { return static_cast<int>(corners.size() / 3); }
  Bounds Extent() const;

private:
  Shape Keeping(bool (*wanted)(Vec3 area, Finish finish)) const;

  std::vector<Corner> corners;
};

/// The point at `radius` from the origin, `degrees` anticlockwise from +x.
Vec2 Polar(double radius, double degrees);

}  // namespace tools::models
