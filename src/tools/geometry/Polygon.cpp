#include "tools/geometry/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace tools {
namespace {

constexpr double Tolerance = 1e-6;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// Calls `visit` with the edges that arrive at and leave each corner.
template <class Visit>
void ForEachCorner(const Polygon& polygon, Visit visit) {
  const std::vector<Segment> edges = polygon.Edges();
  for (std::size_t i = 0; i < edges.size(); ++i)
    visit(edges[(i + edges.size() - 1) % edges.size()], edges[i]);
}

}  // namespace

double Segment::Length() const { return distance(from, to); }

Point Segment::Direction() const { return from == to ? Point(0) : normalize(to - from); }

Point Segment::Right() const { return {Direction().y, -Direction().x}; }

double Segment::DistanceTo(Point point) const {
  const double dx = to.x - from.x, dy = to.y - from.y, px = point.x - from.x, py = point.y - from.y;
  const double share = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, Tolerance), 0.0, 1.0);
  return std::hypot(px - dx * share, py - dy * share);
}

std::optional<Point> Segment::Crossing(const Segment& other) const {
  const Point along = to - from, across = other.to - other.from, gap = other.from - from;
  const double area = Cross(along, across);
  if (std::abs(area) < Tolerance) return std::nullopt;
  const double here = Cross(gap, across) / area, there = Cross(gap, along) / area;
  if (std::min(here, there) < -Tolerance || std::max(here, there) > 1 + Tolerance) return std::nullopt;
  return from + along * here;
}

Polygon Polygon::Rectangle(Point min, Point max) { return {{min, {max.x, min.y}, max, {min.x, max.y}}}; }

std::vector<Segment> Polygon::Edges() const {
  std::vector<Segment> edges;
  for (std::size_t i = 0; i < corners.size(); ++i)
    edges.push_back({corners[i], corners[(i + 1) % corners.size()]});
  return edges;
}

bool Polygon::Contains(Point point) const {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point a = corners[i], b = corners[(i + 1) % corners.size()];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
      inside = !inside;
  }
  return inside;
}

std::vector<Point> Polygon::Crossings(const Segment& segment) const {
  std::vector<Point> found;
  for (const Segment& edge : Edges()) {
    if (const auto point = segment.Crossing(edge)) found.push_back(*point);
  }
  std::ranges::sort(found, {}, [&](Point point) { return distance(point, segment.from); });
  return found;
}

double Polygon::DistanceToEdge(Point point) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < corners.size(); ++i)
    nearest = std::min(nearest, Segment{corners[i], corners[(i + 1) % corners.size()]}.DistanceTo(point));
  return nearest;
}

Polygon Polygon::Rounded(double reach, int steps) const {
  Polygon rounded;
  ForEachCorner(*this, [&](const Segment& in, const Segment& out) {
    const double cut = std::min({reach, in.Length() * 0.45, out.Length() * 0.45});
    const Point start = in.At(in.Length() - cut), end = out.At(cut);
    for (int step = 0; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      rounded.corners.push_back(mix(mix(start, out.from, t), mix(out.from, end, t), t));
    }
  });
  return rounded;
}

Polygon Polygon::Grown(double margin) const {
  Polygon grown;
  ForEachCorner(*this, [&](const Segment& in, const Segment& out) {
    grown.corners.push_back(out.from +
                            (in.Right() + out.Right()) * (margin / (1 + dot(in.Right(), out.Right()))));
  });
  return grown;
}

}  // namespace tools
