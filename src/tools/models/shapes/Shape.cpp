/*
 * Builds and reshapes painted triangle meshes, held as a flat list in which three corners in a row
 * make one triangle. The methods that return a Shape work on a copy, so calls can be chained and
 * the source stays as it was, while AddTriangle and += change a shape in place. Turning, scaling
 * and mirroring all run through Transformed, and both face filters run through Keeping. Winding
 * and normals have to agree, because Keeping finds a face's direction from the order of its
 * corners.
 */
#include "tools/models/shapes/Shape.h"

#include <cmath>
#include <utility>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace tools::models {
namespace {

constexpr Vec3 TowardsCamera{-0.5, 0.707, -0.5};
constexpr Vec3 TowardsMoon{0.292, 0.766, -0.573};
/// Twice the area, as the moon sees it, below which a face's shadow is not missed.
constexpr double LeastShadow = 0.2;

glm::dmat4 Rotation(double degrees, Vec3 axis) {
  return glm::rotate(glm::dmat4(1), glm::radians(degrees), axis);
}

}  // namespace

void Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
  // Points outwards and is twice the triangle's area long: (0,0,0), (0,1,0), (1,0,0) gives
  // (0,0,-1), which faces the front.
  const Vec3 area = glm::cross(b - a, c - a);
  if (glm::length(area) < 1e-9) return;
  for (Vec3 position : {a, b, c}) corners.push_back({position, glm::normalize(area), paint});
}

Shape& Shape::operator+=(const Shape& other) {
  corners.insert(corners.end(), other.corners.begin(), other.corners.end());
  return *this;
}

Shape Shape::At(Vec3 offset) const {
  Shape moved = *this;
  for (Corner& corner : moved.corners) corner.position += offset;
  return moved;
}

Shape Shape::Turn(double degrees) const { return Transformed(Rotation(degrees, {0, 1, 0})); }
Shape Shape::Pitch(double degrees) const { return Transformed(Rotation(degrees, {1, 0, 0})); }
Shape Shape::Roll(double degrees) const { return Transformed(Rotation(degrees, {0, 0, 1})); }

Shape Shape::Scale(double x, double y, double z) const {
  return Transformed(glm::scale(glm::dmat4(1), Vec3(x, y, z)));
}

Shape Shape::Transformed(const glm::dmat4& matrix) const {
  // Normals need the inverse transpose to stay square to their faces under uneven scaling, so the
  // matrix has to be invertible.
  const glm::dmat3 linear(matrix), forNormals = glm::transpose(glm::inverse(linear));
  const Vec3 offset(matrix[3]);
  Shape result = *this;
  for (Corner& corner : result.corners) {
    corner.position = linear * corner.position + offset;
    corner.normal = glm::normalize(forNormals * corner.normal);
  }
  // Mirroring reverses the winding, so two corners of each triangle trade places to run clockwise
  // from outside again.
  if (glm::determinant(linear) < 0) {
    for (size_t i = 0; i < corners.size(); i += 3) std::swap(result.corners[i + 1], result.corners[i + 2]);
  }
  return result;
}

Shape Shape::Row(int count, Vec3 step) const {
  Shape row;
  // Three copies land at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
  for (int i = 0; i < count; ++i) row += At(step * (i - (count - 1) / 2.0));
  return row;
}

Shape Shape::Around(int count) const {
  Shape ring;
  for (int i = 0; i < count; ++i) ring += Turn(360.0 * i / count);
  return ring;
}

Shape Shape::TwoSided() const {
  Shape both = *this;
  for (size_t i = 0; i < corners.size(); i += 3) {
    both.AddTriangle(corners[i].position, corners[i + 2].position, corners[i + 1].position, corners[i].paint);
  }
  return both;
}

Shape Shape::Smooth() const {
  Shape smooth = *this;
  for (Corner& corner : smooth.corners) {
    Vec3 sum(0);
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec3 here = corners[i].position;
      if (glm::distance(here, corner.position) > 1e-6) continue;
      // Weighted by the angle at the corner, so that it does not matter how a quad was split.
      const size_t first = i - i % 3;
      // The other two corners of the same triangle: for i = 7, first is 6 and these are corners 8
      // and 6.
      const Vec3 next = glm::normalize(corners[first + (i + 1) % 3].position - here);
      const Vec3 previous = glm::normalize(corners[first + (i + 2) % 3].position - here);
      // Rounding can push the dot product just past 1, where acos has no answer, hence the clamp.
      sum += corners[i].normal * std::acos(glm::clamp(glm::dot(next, previous), -1.0, 1.0));
    }
    corner.normal = glm::normalize(sum);
  }
  return smooth;
}

Shape Shape::Grounded(double shade) const {
  const auto [min, max] = Extent();
  Shape result = *this;
  for (Corner& corner : result.corners) {
    corner.paint = corner.paint.Shade(std::lerp(shade, 1, (corner.position.y - min.y) / (max.y - min.y)));
  }
  return result;
}

Shape Shape::Repainted(const std::function<Paint(int)>& choose) const {
  Shape result = *this;
  for (size_t i = 0; i < corners.size(); ++i) result.corners[i].paint = choose(static_cast<int>(i / 3));
  return result;
}

Shape Shape::Trimmed() const {
  return Keeping([](Vec3 area, Finish finish) {
    // A matte face hidden from the camera stays if its shadow counts. One facing +x scores 0.292
    // times twice its area, so it needs an area of about 0.34. Turning a shape after this would
    // expose the gaps.
    return glm::dot(glm::normalize(area), TowardsCamera) > 0.001 ||
           (finish == Finish::Matte && glm::dot(area, TowardsMoon) > LeastShadow);
  });
}

Shape Shape::WithoutUnderside() const {
  // Drops faces that point within about 37 degrees of straight down.
  return Keeping([](Vec3 area, Finish) { return glm::normalize(area).y > -0.8; });
}

Shape Shape::Keeping(bool (*wanted)(Vec3, Finish)) const {
  Shape kept;
  for (auto corner = corners.begin(); corner != corners.end(); corner += 3) {
    const Vec3 area =
        glm::cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
    // The first corner's finish decides for the whole triangle.
    if (wanted(area, corner->paint.finish)) kept.corners.insert(kept.corners.end(), corner, corner + 3);
  }
  return kept;
}

Shape::Bounds Shape::Extent() const {
  if (corners.empty()) return {Vec3(0), Vec3(0)};
  Bounds bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

Vec2 Polar(double radius, double degrees) {
  return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

}  // namespace tools::models
