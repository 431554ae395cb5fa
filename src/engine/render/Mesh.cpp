#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

Faces GroupOf(Surface surface) {
  if (surface == Surface::Halo || surface == Surface::Shade) return Faces::Veils;
  return surface == Surface::Water ? Faces::Water : Faces::Solid;
}

/// A vertex as the driver holds it: the normal in ten bits an axis, and the rest as it is read.
struct Packed {
  Vec3 position;
  std::uint32_t normal;
  glm::u8vec4 color;
  glm::vec2 uv;
  glm::vec2 uv2;
  std::uint8_t surface, glow, seed, occlusion;
};
static_assert(sizeof(Packed) == 40);

/// x, y and z as signed ten-bit fractions of 511, low bits first; w is left 0.
std::uint32_t PackNormal(Vec3 normal) {
  std::uint32_t packed = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const auto level = static_cast<std::int32_t>(std::lround(std::clamp(normal[axis], -1.0f, 1.0f) * 511.0f));
    packed |= (static_cast<std::uint32_t>(level) & 0x3ffu) << (10 * axis);
  }
  return packed;
}

std::vector<Packed> Pack(const std::vector<Vertex>& vertices) {
  std::vector<Packed> packed;
  packed.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    packed.push_back({vertex.position, PackNormal(vertex.normal), vertex.color, vertex.uv, vertex.uv2,
                      static_cast<std::uint8_t>(vertex.surface), vertex.glow, vertex.seed, vertex.occlusion});
  }
  return packed;
}

MeshData Quad() {
  MeshData quad{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quad.vertices.push_back({.position = {uv.x - 0.5f, 0, uv.y - 0.5f}, .uv = uv});
  }
  return quad;
}

}  // namespace

struct Mesh::Storage {
  gl::Buffer vertices;
  gl::Buffer indices;
};

void Mesh::Register(Registry& types) {
  types.Enum<Faces>("engine.Faces", {"Solid", "Water", "Veils", "All"});
  types.Class<Mesh, Asset>("engine.Mesh");
  Assets::AddImporter<Mesh>(".mesh",
                            [](const std::filesystem::path& file) { return std::make_unique<Mesh>(file); });
  Assets::AddText("quad", "class: engine.Mesh");
}

Mesh::Mesh() : Mesh(Quad()) {}
Mesh::Mesh(MeshData data) : storage(std::make_unique<Storage>()) { SetData(std::move(data)); }
Mesh::Mesh(const std::filesystem::path& file) : Mesh(MeshData::Read(file)) {
  // A city loads every model that it may show, and more than half of them wait long to be drawn, or for ever:
  // the blocks out of sight, a building's other levels.
  this->file = file;
  data = {};
}

Mesh::~Mesh() = default;

void Mesh::SetData(MeshData newData) {
  Group(std::move(newData));
  uploaded = false;
  file.clear();
  bounds = Bounds::Around(data.vertices.empty() ? Vec3(0) : data.vertices.front().position, Vec3(0));
  for (const Vertex& vertex : data.vertices) bounds = bounds.Union({vertex.position, vertex.position});
}

void Mesh::Group(MeshData newData) {
  data = std::move(newData);
  std::vector<std::uint32_t> grouped;
  grouped.reserve(data.indices.size());
  for (const Faces group : {Faces::Solid, Faces::Water, Faces::Veils}) {
    for (auto corner = data.indices.begin(); data.indices.end() - corner >= 3; corner += 3) {
      if (GroupOf(data.vertices.at(*corner).surface) == group)
        grouped.insert(grouped.end(), corner, corner + 3);
    }
    firstTriangle[static_cast<int>(group) + 1] = static_cast<int>(grouped.size() / 3);
  }
  data.indices = std::move(grouped);
}

int Mesh::TriangleCount(Faces faces) const {
  const int group = static_cast<int>(faces);
  return faces == Faces::All ? firstTriangle.back() : firstTriangle[group + 1] - firstTriangle[group];
}

void Mesh::Bind() {
  glBindBuffer(GL_ARRAY_BUFFER, storage->vertices.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, storage->indices.Name());
  if (!uploaded) {
    if (!file.empty()) Group(MeshData::Read(file));
    gl::Upload(GL_ARRAY_BUFFER, Pack(data.vertices), GL_STATIC_DRAW);
    // Nearly every model has fewer vertices than two bytes can count, and its indices take half the room.
    shortIndices = data.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    if (shortIndices) {
      gl::Upload(GL_ELEMENT_ARRAY_BUFFER,
                 std::vector<std::uint16_t>(data.indices.begin(), data.indices.end()), GL_STATIC_DRAW);
    } else {
      gl::Upload(GL_ELEMENT_ARRAY_BUFFER, data.indices, GL_STATIC_DRAW);
    }
    // The driver holds its own copy, and a city's models come to megabytes.
    data = {};
    uploaded = true;
  }
  gl::Input(0, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, position));
  gl::Input(1, 4, GL_INT_2_10_10_10_REV, sizeof(Packed), offsetof(Packed, normal));
  gl::Input(2, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, color));
  gl::Input(3, 4, GL_FLOAT, sizeof(Packed), offsetof(Packed, uv));
  gl::Input(4, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, surface));
}

void Mesh::Draw(Faces faces, int instances) const {
  const std::size_t first = faces == Faces::All ? 0 : firstTriangle[static_cast<int>(faces)];
  const std::size_t indexSize = shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
  glDrawElementsInstanced(GL_TRIANGLES, TriangleCount(faces) * 3,
                          shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                          gl::Offset(first * 3 * indexSize), instances);
}

}  // namespace engine
