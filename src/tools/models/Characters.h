#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/render/MeshData.h"

namespace tools::models {

/// A figure of rigid limbs that stands on the origin and faces +z. A bulb is 1.7 high, a citizen 1.2.
struct Character {
  struct Limb {
    std::string name;
    std::string parent;     ///< An earlier limb; empty for the first.
    engine::Vec3 pivot;     ///< In the figure's space.
    engine::MeshData mesh;  ///< About its pivot.
  };

  /// All limbs as one mesh.
  engine::MeshData AtRest() const;
  /// Where the vertices of `AtRest` are, so many seconds into a clip.
  std::vector<engine::Vec3> Posed(const engine::AnimationClip& clip, float time) const;

  std::string name;
  std::vector<Limb> limbs;
  std::vector<engine::AnimationClip> clips;  ///< The first is the default.
};

/// "bulb_default", "bulb_alien" and so on: one for each skin.
std::vector<Character> MakeBulbs();
/// "king_default" and so on. He is drawn as small as any bulb; the throne fits him at 2.2 times that.
std::vector<Character> MakeKings();
/// "citizen_1" and so on.
std::vector<Character> MakeCitizens();

}  // namespace tools::models
