#pragma once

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
  ~Mesh() override;

  /// The triangles are regrouped by Faces.
  void SetData(MeshData newData);
  /// Empty once the mesh has been bound.
  const MeshData& Data() const { return data; }
  const Bounds& LocalBounds() const { return bounds; }
  int TriangleCount(Faces faces) const;

  /// Sets vertex inputs 0 to 4.
  void Bind();
  /// The mesh must be bound.
  void Draw(Faces faces, int instances) const;

private:
  struct Storage;

  MeshData data;
  Bounds bounds;
  std::array<int, 4> firstTriangle{};  ///< Of each group, and the end of the last.
  std::unique_ptr<Storage> storage;
  bool uploaded = false;
};

}  // namespace engine
