#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "tools/models/shapes/Primitives.h"

namespace tools::models {

/// A character as it is drawn: facing the front (-z), like every other shape.
struct Puppet {
  /// Standing still, as one shape.
  Shape Standing() const;

  Shape body;
  Shape foot;  ///< Hangs from the hip.
  Shape arm;   ///< Hangs from the shoulder.
  Shape held;  ///< Moves with the right arm.
  Vec3 hip;
  Vec3 shoulder;
};

struct Skin {
  std::string_view name;
  Puppet (*draw)();
};

std::span<const Skin> Skins();
Puppet PlainBulb();
/// A bulb with a crown, a cloak and a sceptre.
Puppet Crowned(Puppet bulb);

inline constexpr int CitizenCount = 6;
Puppet Citizen(int index);

std::vector<engine::AnimationClip> BulbClips();
std::vector<engine::AnimationClip> KingClips();
std::vector<engine::AnimationClip> CitizenClips();

}  // namespace tools::models
