/*
 * Turns rectangles and sectors into clipped, coloured triangles in the canvas's space. Begin
 * empties the lists but leaves transform, clip and alpha, which each shape reads as it is added
 * and so must be set beforehand. Shapes go through Add, which cuts them with Cut and appends
 * vertices and runs in painting order.
 */
#include "engine/widgets/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

Mat3 Flatten(const Mat4& transform) {
  // The third column is dropped, as it is multiplied by z = 0; the fourth holds the move.
  return {Vec3(Vec2(transform[0]), 0), Vec3(Vec2(transform[1]), 0), Vec3(Vec2(transform[3]), 1)};
}

Rect BoundsOf(const Mat3& transform, const Rect& rect) {
  const Vec2 middle = Apply(transform, rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // A quarter turn of a 40 by 20 rectangle gives a reach of 10 by 20 about the middle, so bounds
  // of 20 by 40.
  const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
  return {middle - reach, middle + reach};
}

// Rectangles that do not meet give a min beyond max, which IsEmpty reports as empty.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

void Painter::Begin(float pixelsPerUnit) {
  density = pixelsPerUnit;
  vertices.clear();
  runs.clear();
}

void Painter::Fill(const Rect& rect, Color color) { Quad(rect, nullptr, {}, color); }

void Painter::Quad(const Rect& rect, Texture* texture, const Rect& uv, Color color) {
  if (IsEmpty(rect)) return;
  // The corners go round the edge in order, as the fan in Add needs.
  const std::array<Corner, 4> corners{{{rect.min, uv.min},
                                       {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                                       {rect.max, uv.max},
                                       {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
  Add(corners, texture, color);
}

void Painter::Sector(const Rect& rect, Texture* texture, const Rect& uv, Color color, float share) {
  const auto corner = [&](Vec2 direction) {
    return Corner{rect.Center() + direction * rect.Size() * 0.5f, uv.Center() + direction * uv.Size() * 0.5f};
  };
  const auto rim = [&](float turn) {
    const Vec2 direction{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)};
    // Dividing by the larger part pushes the circle out to the square: an eighth of a turn lands
    // on the corner (1, 1).
    return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // In eighths, so that no triangle cuts a corner.
  constexpr float eighth = 0.125f;
  for (int step = 0; static_cast<float>(step) * eighth < share; ++step) {
    const float from = static_cast<float>(step) * eighth;
    Add(std::array{corner(Vec2(0)), rim(from), rim(std::min(from + eighth, share))}, texture, color);
  }
}

void Painter::Add(std::span<const Corner> corners, Texture* texture, Color color) {
  const float opacity = Clamp01(color.a * alpha);
  const auto channel = [&](float value) { return ToByte(Clamp01(value) * opacity); };
  const glm::u8vec4 packed{channel(color.r), channel(color.g), channel(color.b), channel(1)};
  // Leaves before a run is opened, so an invisible shape does not split the runs around it.
  if (packed.a == 0) return;

  polygon.clear();
  bool inside = true;
  for (const Corner& corner : corners) {
    polygon.push_back({Apply(transform, corner.position), corner.uv});
    inside = inside && clip.Contains(polygon.back().position);
  }
  for (int axis = 0; axis < 2 && !inside; ++axis) {
    Cut(axis, clip.min[axis], 1);
    Cut(axis, clip.max[axis], -1);
  }

  for (std::size_t last = 2; last < polygon.size(); ++last) {
    // Only the last run can be extended; joining an earlier one would change the painting order.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture});
    runs.back().count += 3;
    for (std::size_t index : {std::size_t{0}, last - 1, last}) {
      vertices.push_back({polygon[index].position, polygon[index].uv, packed});
    }
  }
}

void Painter::Cut(int axis, float limit, float side) {
  scratch.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) scratch.push_back(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // The depths lie on opposite sides, so the divisor is not zero. From 6 to -2, t is 0.75, and
      // the uv is cut at the same place to keep the picture still.
      const float t = fromDepth / (fromDepth - toDepth);
      scratch.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
  }
  polygon.swap(scratch);
}

}  // namespace engine
