/*
 * Turns a shape's loose triangles into shared vertices and indices. ToMesh walks the corners in
 * order: ordinary ones go to AddVertex one by one, while window triangles are first gathered into
 * a pane, so that AddPane can spread one set of texture coordinates and one seed over the whole of
 * it. Indices keep the order of the corners, three to a triangle.
 */
#include "tools/models/shapes/Meshing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace tools::models {
namespace {

using engine::MeshData;
using engine::Surface;
using engine::Vertex;
using Corners = std::span<const Shape::Corner>;

/// Equal corners come from one primitive, so they lie close together.
constexpr size_t WeldReach = 48;

glm::u8vec4 ColourOf(Paint paint) {
  return {paint.rgb >> 16 & 0xFF, paint.rgb >> 8 & 0xFF, paint.rgb & 0xFF, 255};
}

Vertex VertexOf(const Shape::Corner& corner) {
  // Listed in the order of Finish, whose value is the index; a finish without an entry here makes
  // at() throw.
  static constexpr std::array surfaces{Surface::Plain, Surface::Window, Surface::Lamp, Surface::Glass,
                                       Surface::Water};
  return {.position = corner.position,
          .normal = corner.normal,
          .color = ColourOf(corner.paint),
          .surface = surfaces.at(static_cast<size_t>(corner.paint.finish))};
}

// Looks back over at most WeldReach vertices, which keeps the search short; an equal one further
// back is simply stored again. Normals must nearly agree, so hard edges keep separate vertices.
void AddVertex(MeshData& mesh, const Vertex& vertex) {
  const size_t count = mesh.vertices.size();
  size_t index = count - std::min(count, WeldReach);
  for (; index < count; ++index) {
    const Vertex& old = mesh.vertices[index];
    if (old.position == vertex.position && old.color == vertex.color && old.uv == vertex.uv &&
        old.surface == vertex.surface && glm::dot(old.normal, vertex.normal) > 0.9999f) {
      break;
    }
  }
  if (index == count) mesh.vertices.push_back(vertex);
  mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

/// The first pane of `corners`: a run of window triangles that lie in one plane and touch.
Corners FirstPane(Corners corners) {
  // The caller has already seen that the first triangle is a window. Growth stops at the first
  // triangle that does not fit, so those of one pane must follow one another.
  size_t end = 3;
  const auto touches = [&](const Shape::Corner& next) {
    return next.paint.finish == Finish::Window && glm::dot(next.normal, corners[0].normal) > 0.999 &&
           std::ranges::any_of(corners.first(end),
                               [&](const auto& own) { return own.position == next.position; });
  };
  while (end < corners.size() && std::ranges::any_of(corners.subspan(end, 3), touches)) end += 3;
  return corners.first(end);
}

void AddPane(MeshData& mesh, Corners pane) {
  const Vec3 origin = pane[0].position, normal = pane[0].normal;
  // The cross product with y vanishes for a level pane, so x serves there. For a front wall with
  // normal -z, right is +x and up is +y.
  const Vec3 right =
      std::abs(normal.y) > 0.99 ? Vec3(1, 0, 0) : glm::normalize(glm::cross(normal, {0, 1, 0}));
  const Vec3 up = glm::cross(right, normal);
  const auto flat = [&](Vec3 point) {
    return Vec2(glm::dot(point - origin, right), glm::dot(point - origin, up));
  };
  // Zero is a true starting point, because the origin is the pane's own first corner.
  Vec2 min(0), max(0);
  for (const Shape::Corner& corner : pane) {
    min = glm::min(min, flat(corner.position));
    max = glm::max(max, flat(corner.position));
  }
  const Vec3 centre = origin + right * (min.x + max.x) / 2.0 + up * (min.y + max.y) / 2.0;
  // The seed depends only on where the pane lies, so the same shape gets the same seeds each time.
  // fract stays below 1, so they run from 0 to 254.
  const double noise = glm::fract(std::sin(glm::dot(centre, Vec3(12.9898, 78.233, 37.719))) * 43758.5453);
  const auto seed = static_cast<std::uint8_t>(noise * 255);

  for (const Shape::Corner& corner : pane) {
    Vertex vertex = VertexOf(corner);
    vertex.uv = (flat(corner.position) - min) / (max - min);
    vertex.seed = seed;
    AddVertex(mesh, vertex);
  }
}

}  // namespace

MeshData ToMesh(const Shape& shape) {
  MeshData mesh;
  for (Corners rest = shape.Corners(); !rest.empty();) {
    if (rest[0].paint.finish == Finish::Window) {
      const Corners pane = FirstPane(rest);
      AddPane(mesh, pane);
      rest = rest.subspan(pane.size());
    } else {
      AddVertex(mesh, VertexOf(rest[0]));
      rest = rest.subspan(1);
    }
  }
  return mesh;
}

}  // namespace tools::models
