#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace tools {

/// A place on the ground: x and z.
using Point = glm::dvec2;

/// A straight line on the ground.
struct Segment {
  double Length() const;
  Point Direction() const;
  /// One unit to the right, looking from `from`.
  Point Right() const;
  Point At(double distance) const { return from + Direction() * distance; }
  double DistanceTo(Point point) const;
  /// Where the two meet, ends included. None when they are parallel.
  std::optional<Point> Crossing(const Segment& other) const;

  Point from{0};
  Point to{0};
};

/// A closed outline on the ground.
struct Polygon {
  static Polygon Rectangle(Point min, Point max);

  std::vector<Segment> Edges() const;
  bool Contains(Point point) const;
  /// Where `segment` crosses the outline, nearest to its start first.
  std::vector<Point> Crossings(const Segment& segment) const;
  double DistanceToEdge(Point point) const;
  /// With every corner cut back by up to `reach` and curved.
  Polygon Rounded(double reach, int steps) const;
  /// Larger all round, corner for corner, when the corners run counter-clockwise.
  Polygon Grown(double margin) const;

  std::vector<Point> corners;
};

}  // namespace tools
