/*
 * Saves and loads meshes as a header followed by the raw vertex and index arrays. Read checks the
 * header against the file's size before it allocates, then checks the indices, so a mesh it
 * returns has whole triangles that point at existing vertices. Changing the layout of Vertex or
 * Header makes existing files unreadable or wrong.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

// The build writes these files on the machine that reads them, so they are plain memory images.
struct Header {
  std::array<char, 4> magic{'M', 'S', 'H', '1'};
  std::uint32_t vertexCount = 0;
  std::uint32_t indexCount = 0;

  std::uintmax_t FileSize() const {
    // With 48-byte vertices, 4 of them and 6 indices come to 12 + 192 + 24 = 228 bytes.
    return sizeof(Header) + vertexCount * sizeof(Vertex) + indexCount * sizeof(std::uint32_t);
  }
};

template <class T>
void ReadArray(std::istream& in, T* items, std::size_t count) {
  in.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T)));
}

template <class T>
void WriteArray(std::ostream& out, const T* items, std::size_t count) {
  out.write(reinterpret_cast<const char*>(items), static_cast<std::streamsize>(count * sizeof(T)));
}

}  // namespace

MeshData MeshData::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot open " + file.string());
  // Also tests the stream, so a read that came up short fails at the next call.
  const auto require = [&](bool sound) {
    if (!sound || !in) throw std::runtime_error(file.string() + " is not a sound mesh file");
  };

  Header header;
  ReadArray(in, &header, 1);
  // Matching sizes keep damaged counts from asking for more memory than the file could fill.
  require(header.magic == Header{}.magic && header.FileSize() == std::filesystem::file_size(file));

  MeshData mesh{std::vector<Vertex>(header.vertexCount), std::vector<std::uint32_t>(header.indexCount)};
  ReadArray(in, mesh.vertices.data(), mesh.vertices.size());
  ReadArray(in, mesh.indices.data(), mesh.indices.size());
  require(header.indexCount % 3 == 0 &&
          std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < header.vertexCount; }));
  return mesh;
}

void MeshData::Write(const std::filesystem::path& file) const {
  // A bare file name has no parent, and there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Header header{.vertexCount = static_cast<std::uint32_t>(vertices.size()),
                      .indexCount = static_cast<std::uint32_t>(indices.size())};
  std::ofstream out(file, std::ios::binary);
  WriteArray(out, &header, 1);
  WriteArray(out, vertices.data(), vertices.size());
  WriteArray(out, indices.data(), indices.size());
  // Flushing brings out errors still hidden in the buffer; a failed open or earlier write shows
  // here as well, since the stream stays failed.
  if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace engine
