#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// What a triangle is made of. One shader draws them all, dark and cold or warm and alive.
enum class Surface : std::uint8_t {
  Plain,   ///< Slate when dark, its own colour when lit.
  Window,  ///< Black glass when dark; when lit it shines in its colour, dimmed by `seed`. uv runs 0..1.
  Lamp,    ///< Like Plain when dark, shines in its colour when lit: lamps, neon, signs.
  Glass,   ///< A bulb's head: always shines, with a bright core and a darker rim. Give it smooth normals.
  Water,   ///< A pond or a pool: ripples.
  Halo,    ///< Added light that fades from uv (0.5, 0.5) to nothing at 0.5 away; alpha is its strength.
  Shade,   ///< Like Halo, but darkens whether lit or not: the blob under a walker or a car.
};

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::u8vec4 color{255};  ///< The lit colour, as it should look on screen.
  glm::vec2 uv{0};
  glm::vec2 uv2{0};  ///< Baked animation: x is the vertex's column in the position texture.
  Surface surface = Surface::Plain;
  std::uint8_t glow = 0;         ///< Plain only: how much it shines by itself once lit.
  std::uint8_t seed = 0;         ///< Random, but the same over one window and its halo.
  std::uint8_t occlusion = 255;  ///< Lower in corners, under eaves and where a wall meets the ground.
};

/// Triangles in memory. y is up and a model stands on y = 0; light climbs it from there to its top.
/// The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  /// Reads a `.mesh` file; throws when it is missing or damaged.
  static MeshData Read(const std::filesystem::path& file);
  /// Writes a `.mesh` file, making its folder; throws on failure.
  void Write(const std::filesystem::path& file) const;
};

}  // namespace engine
