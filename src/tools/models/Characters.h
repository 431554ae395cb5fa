#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"
#include "tools/models/shapes/Shape.h"

namespace tools::models {

/// How a character holds itself at one moment. Angles are degrees; pairs are (left, right).
struct Pose {
  double hop = 0;      ///< Height above the ground.
  double stretch = 1;  ///< Squat below 1, drawn out above it.
  double lean = 0;     ///< Forwards.
  double sway = 0;     ///< Sideways.
  double twist = 0;
  double stride = 0;  ///< From -1 to 1: how far the left foot is ahead of the right.
  Vec2 swing{0};      ///< The arms, forwards.
  Vec2 raise{0};      ///< The arms, outwards.
};

struct Clip {
  std::string name;
  double duration;  ///< Seconds. A walk's is the time it takes at one unit a second.
  bool loop;
  Pose (*pose)(double progress);
};

/// A puppet of rigid limbs, 1.2 (a citizen) to 1.7 high (a bulb), that stands on the origin and faces +z.
struct Character {
  enum Limb { Body, LeftFoot, RightFoot, LeftArm, RightArm, LimbCount };

  /// All limbs at rest.
  engine::MeshData Mesh() const;
  /// Where the vertices of `Mesh()` are at `progress` (0 to 1) of a clip.
  std::vector<glm::vec3> Positions(const Clip& clip, double progress) const;
  /// Takes a limb from its pivot to its place in a pose.
  glm::dmat4 Placement(Limb limb, const Pose& pose) const;

  std::array<engine::MeshData, LimbCount> limbs;  ///< Each about its pivot.
  Vec3 hip;                                       ///< The right foot's pivot.
  Vec3 shoulder;                                  ///< The right arm's pivot.
  std::vector<Clip> clips;                        ///< The first is the default.
};

/// "bulb_SKIN", "king_SKIN" or "citizen_N"; throws on any other name.
Character MakeCharacter(std::string_view name);
std::vector<std::string> CharacterNames();

}  // namespace tools::models
