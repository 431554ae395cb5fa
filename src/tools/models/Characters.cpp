#include "tools/models/Characters.h"

#include <cmath>
#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>

#include "tools/models/characters/Puppet.h"
#include "tools/models/shapes/Meshing.h"

namespace tools::models {
namespace {

constexpr double StrideDegrees = 42;

glm::dmat4 Turned(const glm::dmat4& matrix, double degrees, Vec3 axis) {
  return glm::rotate(matrix, glm::radians(degrees), axis);
}

Character Rig(const Puppet& puppet, std::vector<Clip> clips) {
  const auto limb = [](const Shape& shape, double side) {
    return ToMesh(shape.Scale(side, 1, -1).WithoutUnderside());
  };
  return {{limb(puppet.body, 1), limb(puppet.foot, -1), limb(puppet.foot, 1), limb(puppet.arm, -1),
           limb(puppet.arm + puppet.held, 1)},
          puppet.hip,
          puppet.shoulder,
          std::move(clips)};
}

}  // namespace

Shape Puppet::Standing() const {
  return body + (foot.At(hip) + arm.At(shoulder)).Paired() + held.At(shoulder);
}

glm::dmat4 Character::Placement(Limb limb, const Pose& pose) const {
  const int index = limb == RightFoot || limb == RightArm;
  const Vec3 side(index ? 1 : -1, 1, 1);
  glm::dmat4 matrix = Turned(glm::translate(glm::dmat4(1), {0, pose.hop, 0}), pose.twist, {0, 1, 0});
  if (limb == LeftFoot || limb == RightFoot) {
    return Turned(glm::translate(matrix, hip * side), pose.stride * side.x * StrideDegrees, {1, 0, 0});
  }
  const double girth = 1 / std::sqrt(pose.stretch);
  matrix = Turned(Turned(matrix, pose.lean, {1, 0, 0}), pose.sway, {0, 0, 1});
  matrix = glm::scale(matrix, {girth, pose.stretch, girth});
  if (limb == Body) return matrix;
  matrix = Turned(glm::translate(matrix, shoulder * side), -pose.swing[index], {1, 0, 0});
  return Turned(matrix, pose.raise[index] * side.x, {0, 0, 1});
}

engine::MeshData Character::Mesh() const {
  engine::MeshData mesh;
  for (int limb = 0; limb < LimbCount; ++limb) {
    engine::MeshData placed = limbs[limb];
    const glm::vec3 pivot(Placement(static_cast<Limb>(limb), {})[3]);
    for (engine::Vertex& vertex : placed.vertices) vertex.position += pivot;
    Append(mesh, placed);
  }
  return mesh;
}

std::vector<glm::vec3> Character::Positions(const Clip& clip, double progress) const {
  const Pose pose = clip.pose(progress);
  std::vector<glm::vec3> positions;
  for (int limb = 0; limb < LimbCount; ++limb) {
    const glm::mat4 matrix = Placement(static_cast<Limb>(limb), pose);
    for (const engine::Vertex& vertex : limbs[limb].vertices)
      positions.emplace_back(matrix * glm::vec4(vertex.position, 1));
  }
  return positions;
}

Character MakeCharacter(std::string_view name) {
  for (const Skin& skin : Skins()) {
    if (name == "bulb_" + std::string(skin.name)) return Rig(skin.draw(), BulbClips());
    if (name == "king_" + std::string(skin.name)) return Rig(Crowned(skin.draw()), KingClips());
  }
  for (int i = 0; i < CitizenCount; ++i) {
    if (name == "citizen_" + std::to_string(i + 1)) return Rig(Citizen(i), CitizenClips());
  }
  throw std::invalid_argument("No character is called " + std::string(name));
}

std::vector<std::string> CharacterNames() {
  std::vector<std::string> names;
  for (const std::string kind : {"bulb_", "king_"}) {
    for (const Skin& skin : Skins()) names.push_back(kind + std::string(skin.name));
  }
  for (int i = 1; i <= CitizenCount; ++i) names.push_back("citizen_" + std::to_string(i));
  return names;
}

}  // namespace tools::models
