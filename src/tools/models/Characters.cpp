#include "tools/models/Characters.h"

#include <map>

#include <glm/ext/matrix_transform.hpp>

#include "tools/models/characters/Puppet.h"
#include "tools/models/shapes/Meshing.h"

namespace tools::models {
namespace {

Character Rig(std::string name, const Puppet& puppet, std::vector<engine::AnimationClip> clips) {
  const auto limb = [](const char* limbName, const char* parent, const Shape& shape, Vec3 pivot,
                       double side) {
    return Character::Limb{limbName, parent, pivot * Vec3(side, 1, -1),
                           ToMesh(shape.Scale(side, 1, -1).WithoutUnderside())};
  };
  return {std::move(name),
          {limb("Root", "", {}, Vec3(0), 1), limb("Body", "Root", puppet.body, Vec3(0), 1),
           limb("LeftFoot", "Root", puppet.foot, puppet.hip, -1),
           limb("RightFoot", "Root", puppet.foot, puppet.hip, 1),
           limb("LeftArm", "Body", puppet.arm, puppet.shoulder, -1),
           limb("RightArm", "Body", puppet.arm + puppet.held, puppet.shoulder, 1)},
          std::move(clips)};
}

}  // namespace

Shape Puppet::Standing() const {
  return body + (foot.At(hip) + arm.At(shoulder)).Paired() + held.At(shoulder);
}

engine::MeshData Character::AtRest() const {
  engine::MeshData whole;
  for (const Limb& limb : limbs) {
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (std::uint32_t index : limb.mesh.indices) whole.indices.push_back(first + index);
    for (const engine::Vertex& vertex : limb.mesh.vertices)
      whole.vertices.emplace_back(vertex).position += limb.pivot;
  }
  return whole;
}

std::vector<engine::Vec3> Character::Posed(const engine::AnimationClip& clip, float time) const {
  // Each takes a point of the figure at rest to where that limb has carried it.
  std::map<std::string, engine::Mat4> carried{{"", engine::Mat4(1)}};
  std::vector<engine::Vec3> positions;
  for (const Limb& limb : limbs) {
    const engine::Pose pose = clip.PoseOf(limb.name, time);
    const engine::Mat4 moved = glm::translate(carried.at(limb.parent), limb.pivot + pose.position);
    const engine::Mat4 place = glm::scale(moved * glm::mat4_cast(engine::Euler(pose.rotation)), pose.scale);
    carried[limb.name] = glm::translate(place, -limb.pivot);
    for (const engine::Vertex& vertex : limb.mesh.vertices)
      positions.emplace_back(place * engine::Vec4(vertex.position, 1));
  }
  return positions;
}

std::vector<Character> MakeBulbs() {
  std::vector<Character> bulbs;
  for (const Skin& skin : Skins())
    bulbs.push_back(Rig("bulb_" + std::string(skin.name), skin.draw(), BulbClips()));
  return bulbs;
}

std::vector<Character> MakeKings() {
  std::vector<Character> kings;
  for (const Skin& skin : Skins())
    kings.push_back(Rig("king_" + std::string(skin.name), Crowned(skin.draw()), KingClips()));
  return kings;
}

std::vector<Character> MakeCitizens() {
  std::vector<Character> citizens;
  citizens.reserve(CitizenCount);
  for (int i = 0; i < CitizenCount; ++i)
    citizens.push_back(Rig("citizen_" + std::to_string(i + 1), Citizen(i), CitizenClips()));
  return citizens;
}

}  // namespace tools::models
