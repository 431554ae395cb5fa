#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/render/MeshData.h"

namespace tools {

/// A figure of rigid limbs, which a clip's tracks move by name.
class SkinnedModel {
public:
  /// `piece` and the `pivot` that it turns about are in the figure's space. A parent must be added first.
  void AddLimb(std::string name, const engine::MeshData& piece, engine::Vec3 pivot,
               std::string_view parent = {});

  const engine::MeshData& AtRest() const { return mesh; }
  /// Where every vertex is.
  std::vector<engine::Vec3> Posed(const engine::AnimationClip& clip, float time) const;

private:
  struct Limb {
    std::string name;
    engine::Vec3 pivot;
    int parent;       ///< Negative for none.
    std::size_t end;  ///< Its vertices follow the previous limb's, up to here.
  };

  engine::MeshData mesh;
  std::vector<Limb> limbs;
};

}  // namespace tools
