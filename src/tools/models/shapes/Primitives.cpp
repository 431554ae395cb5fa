/*
 * Makes the basic flat shapes and solids out of triangles. Flat shapes come down to Face or
 * Cutout, and round ones to Striped, which sweeps a profile about the y axis. Corners run
 * clockwise as seen from the side that shows, and upright flat shapes look towards -z with x to
 * the right. The order of points therefore decides which side is visible, in outlines and profiles
 * alike.
 */
#include "tools/models/shapes/Primitives.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

namespace tools::models {
namespace {

/// Negative where a, b, c turn clockwise.
double Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void MakeClockwise(std::vector<Vec2>& outline) {
  double area = 0;
  // Signed triangles fanned from the first corner give twice the area, even for a hollow outline,
  // where the surplus cancels out.
  for (size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
  if (area > 0) std::reverse(outline.begin(), outline.end());
}

// An ear turns clockwise or runs straight, and has no other point of the outline in its triangle.
// The slack counts points on an edge as inside; points that coincide with a, b or c are passed
// over.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
  constexpr double slack = 1e-9;
  return Bend(a, b, c) < slack && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
           return p != a && p != b && p != c && Bend(a, b, p) < slack && Bend(b, c, p) < slack &&
                  Bend(c, a, p) < slack;
         });
}

std::vector<Vec2> Arc(double radius, double fromDegrees, double toDegrees, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(Polar(radius, std::lerp(fromDegrees, toDegrees, 1.0 * i / steps)));
  return points;
}

}  // namespace

// Fans out from corner 0, so the corners must be convex and in one plane. n corners give n - 2
// triangles, and fewer than three give an empty shape.
Shape Face(const std::vector<Vec3>& corners, Paint paint) {
  Shape face;
  for (size_t i = 2; i < corners.size(); ++i) face.AddTriangle(corners[0], corners[i - 1], corners[i], paint);
  return face;
}

// Cuts off one ear at a time, so hollow outlines such as stars work here, as they would not in
// Face.
Shape Cutout(std::vector<Vec2> outline, Paint paint) {
  MakeClockwise(outline);
  Shape shape;
  for (size_t i = 0; outline.size() > 2;) {
    const size_t count = outline.size();
    if (i == count) throw std::invalid_argument("An outline crosses itself");
    const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    if (count == 3 || IsEar(outline, a, b, c)) {
      shape.AddTriangle({a, 0}, {b, 0}, {c, 0}, paint);
      // exchange hands the old index to erase and restarts the search at 0, since a cut can turn
      // earlier corners into ears.
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    } else {
      ++i;
    }
  }
  return shape;
}

Shape Extrude(std::vector<Vec2> outline, double depth, Paint paint) {
  // Cutout orders its own copy; the side walls below need the same order, or they would face
  // inwards.
  MakeClockwise(outline);
  const Shape front = Cutout(outline, paint).At(0, 0, -depth / 2);
  Shape solid = front + front.Scale(1, 1, -1);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    solid += Face({{a, -depth / 2}, {a, depth / 2}, {b, depth / 2}, {b, -depth / 2}}, paint);
  }
  return solid;
}

Shape Panel(double width, double height, Paint paint) {
  const double x = width / 2;
  return Face({{-x, 0, 0}, {-x, height, 0}, {x, height, 0}, {x, 0, 0}}, paint);
}

Shape Arch(double width, double height, Paint paint) {
  // The foot comes first, then the arc from left to right. An arch 1 wide and 1.5 high has its arc
  // centred at y = 1.
  std::vector<Vec3> corners{{width / 2, 0, 0}, {-width / 2, 0, 0}};
  for (Vec2 point : Arc(width / 2, 180, 0, width > 0.9 ? 5 : 3)) {
    corners.emplace_back(point.x, point.y + height - width / 2, 0);
  }
  return Face(corners, paint);
}

Shape Disc(double radius, Paint paint, int sides) {
  std::vector<Vec3> corners;
  corners.reserve(sides);
  for (int i = 0; i < sides; ++i) corners.emplace_back(Polar(radius, 90 - 360.0 * i / sides), 0);
  return Face(corners, paint);
}

Shape Tile(double width, double depth, Paint paint) {
  const double x = width / 2, z = depth / 2;
  return Face({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, paint);
}

std::vector<Vec2> StarOutline(double radius, int points, double waist) {
  std::vector<Vec2> outline;
  outline.reserve(points * 2);
  for (int i = 0; i < points * 2; ++i)
    outline.push_back(Polar(i % 2 ? radius * waist : radius, 90 - 180.0 * i / points));
  return outline;
}

Shape Box(double width, double height, double depth, Paint paint) {
  return Taper({width, depth}, {width, depth}, height, paint);
}

Shape Taper(Vec2 bottom, Vec2 top, double height, Paint paint) {
  static constexpr Vec2 corners[] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  const auto corner = [](int i, Vec2 size, double y) {
    return Vec3(corners[i % 4].x * size.x, y, corners[i % 4].y * size.y);
  };
  Shape solid = Tile(top.x, top.y, paint).Up(height) + Tile(bottom.x, bottom.y, paint).Scale(1, -1, 1);
  for (int i = 0; i < 4; ++i) {
    solid += Face(
        {corner(i, bottom, 0), corner(i, top, height), corner(i + 1, top, height), corner(i + 1, bottom, 0)},
        paint);
  }
  return solid;
}

Shape Beam(Vec3 from, Vec3 to, double thickness, Paint paint, int sides) {
  // The ends must differ, as a zero length has no direction. A nearly upright beam uses z as
  // helper, since the cross product with y would vanish.
  const Vec3 along = glm::normalize(to - from);
  const Vec3 across =
      glm::normalize(glm::cross(along, std::abs(along.y) > 0.99 ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
  const glm::dmat4 frame({across, 0}, {to - from, 0}, {glm::cross(across, along), 0}, {from, 1});
  // The lathe is 1 high, and the matrix's y column, to - from, stretches it to length. With four
  // sides, a radius of 0.7 of the thickness gives a square about 0.99 of it across.
  return Lathe(sides, paint, {{thickness * 0.7, 0}, {thickness * 0.7, 1}}).Transformed(frame);
}

Shape Lathe(int sides, Paint paint, const std::vector<Vec2>& profile) {
  return Striped(sides, paint, paint, profile);
}

// A rising profile shows its outer side and a falling one its inner side, which the inner half of
// Torus relies on. Stripes alternate right round only if sides is even.
Shape Striped(int sides, Paint even, Paint odd, const std::vector<Vec2>& profile) {
  // Half a step on from -z, so that a flat side faces the front.
  const auto swept = [sides](Vec2 point, int side) {
    // The remainder makes the last side end on exactly the points where the first began, so the
    // seam closes.
    const Vec2 flat = Polar(point.x, 360.0 * (side % sides - 0.5) / sides - 90);
    return Vec3(flat.x, point.y, flat.y);
  };
  Shape solid;
  for (int side = 0; side < sides; ++side) {
    for (size_t i = 1; i < profile.size(); ++i) {
      const Vec2 low = profile[i - 1], high = profile[i];
      solid += Face({swept(low, side), swept(high, side), swept(high, side + 1), swept(low, side + 1)},
                    side % 2 ? odd : even);
    }
  }
  return solid;
}

Shape Cylinder(double radius, double height, Paint paint, int sides) {
  // Only the top is capped. Pitch lays the disc's first corner towards +z; the turn takes it to
  // the front and half a step on, where the lathe has its corners.
  return Lathe(sides, paint, {{radius, 0}, {radius, height}}) +
         Disc(radius, paint, sides).Pitch(90).Turn(180 + 180.0 / sides).Up(height);
}

Shape Cone(double radius, double height, Paint paint, int sides) {
  return Lathe(sides, paint, {{radius, 0}, {0, height}});
}

Shape Dome(double radius, Paint paint, int sides) {
  return Lathe(sides, paint, Arc(radius, 0, 90, sides > 7 ? 3 : 2));
}

Shape Ball(double radius, Paint paint, int sides) {
  return Lathe(sides, paint, Arc(radius, -90, 90, std::max(2, sides * 2 / 3)));
}

Shape Torus(double radius, double thickness, Paint paint, int sides) {
  std::vector<Vec2> profile = Arc(thickness / 2, -90, 270, sides > 10 ? 4 : 6);
  // Radius reaches to the middle of the tube: 0.24 with a thickness of 0.12 spans 0.18 to 0.3.
  for (Vec2& point : profile) point.x += radius;
  return Lathe(sides, paint, profile);
}

}  // namespace tools::models
