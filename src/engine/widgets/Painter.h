#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;

/// A move, turn and scale within a plane.
using Mat3 = glm::mat3;
inline Vec2 Apply(const Mat3& transform, Vec2 point) { return transform * Vec3(point, 1); }
/// What a transform does to the plane z = 0, seen along z.
Mat3 Flatten(const Mat4& transform);
Rect BoundsOf(const Mat3& transform, const Rect& rect);
Rect Intersection(const Rect& a, const Rect& b);
// NOLINTNEXTLINE(readability-simplify-boolean-expr): so that a rectangle with a NaN edge is empty too.
inline bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

/// Gathers the triangles of a canvas. Clipping happens here, and nearly everything reads one of the atlas's
/// two pages, so a canvas is a draw call for each change between type and pictures.
class Painter {
public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    glm::u8vec4 color;  ///< Premultiplied.
  };

  /// Vertices that read one texture, or none. Runs that read type and pictures both would save a draw call at
  /// each turn between them, but a software renderer reads both textures for each of their pixels, and a
  /// popup's frame took a millisecond longer.
  struct Run {
    Texture* texture = nullptr;
    int count = 0;
  };

  /// `density` is how many pixels a unit of the canvas covers.
  void Begin(float density);
  float Density() const { return density; }

  void Fill(const Rect& rect, Color color);
  /// `uv.min` belongs to `rect.min`.
  void Quad(const Rect& rect, Texture* texture, const Rect& uv, Color color);
  /// The part of a quad that a hand sweeps, clockwise from the top, in `share` of a turn.
  void Sector(const Rect& rect, Texture* texture, const Rect& uv, Color color, float share);

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<Run>& Runs() const { return runs; }

  Mat3 transform{1};  ///< Into the canvas's space.
  Rect clip;          ///< In the canvas's space.
  float alpha = 1;

private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  /// Takes a convex polygon in the graphic's space.
  void Add(std::span<const Corner> corners, Texture* texture, Color color);
  void Cut(int axis, float limit, float side);

  float density = 1;
  std::vector<Vertex> vertices;
  std::vector<Run> runs;
  std::vector<Corner> polygon;
  std::vector<Corner> scratch;
};

}  // namespace engine
