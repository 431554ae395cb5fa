#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshData.h"

namespace engine {

/// The triangles of a mesh that a pass draws.
enum class Faces {
  Solid,
  Water,
  Veils,  ///< Halos and shades.
  All,
};

/// A model. In data: a `.mesh` file's name, or `quad`: a white unit square that lies flat around the origin.
class Mesh : public Asset {
public:
  static void Register(Registry& types);

  /// The quad.
  Mesh();
  explicit Mesh(MeshData data);
  /// Reads the file again when the mesh is first bound, and holds none of it until then.
  explicit Mesh(const std::filesystem::path& file);
  ~Mesh() override;

  /// The triangles are regrouped by Faces.
  void SetData(MeshData newData);
  /// Empty once the mesh has been bound, and for a mesh from a file.
  const MeshData& Data() const { return data; }
  const Bounds& LocalBounds() const { return bounds; }
  int TriangleCount(Faces faces) const;

  /// Sets vertex inputs 0 to 4.
  void Bind();
  /// The mesh must be bound.
  void Draw(Faces faces, int instances) const;

private:
  struct Storage;

  /// Regroups the triangles by Faces.
  void Group(MeshData newData);

  MeshData data;
  std::filesystem::path file;  ///< Where the data waits to be read, if it does.
  Bounds bounds;
  std::array<int, 4> firstTriangle{};  ///< Of each group, and the end of the last.
  std::unique_ptr<Storage> storage;
  bool uploaded = false;
  bool shortIndices = false;  ///< Uploaded as 16 bits each, which every index fits in.
};

}  // namespace engine
