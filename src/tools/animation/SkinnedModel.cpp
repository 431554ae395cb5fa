/*
 * Joins rigid pieces into one mesh and poses it by moving each limb's run of vertices with one
 * matrix. Limbs are stored parents first, which lets Posed work out the whole figure in a single
 * pass.
 */
#include "tools/animation/SkinnedModel.h"

#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>

namespace tools {

void SkinnedModel::AddLimb(std::string name, const engine::MeshData& piece, engine::Vec3 pivot,
                           std::string_view parent) {
  const auto above = std::ranges::find(limbs, parent, &Limb::name);
  if (!parent.empty() && above == limbs.end())
    throw std::invalid_argument(name + " hangs from no known limb");

  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), piece.vertices.begin(), piece.vertices.end());
  // Piece indices start at 0, so they are shifted past the vertices already there: index 2 after
  // 100 vertices becomes 102.
  for (const std::uint32_t index : piece.indices) mesh.indices.push_back(first + index);
  limbs.push_back({std::move(name), pivot, parent.empty() ? -1 : static_cast<int>(above - limbs.begin()),
                   mesh.vertices.size()});
}

std::vector<engine::Vec3> SkinnedModel::Posed(const engine::AnimationClip& clip, float time) const {
  std::vector<engine::Mat4> places;
  std::vector<engine::Vec3> posed;
  for (const Limb& limb : limbs) {
    const engine::Pose pose = clip.PoseOf(limb.name, time);
    // The parent's matrix maps the figure at rest to its posed place, so the pivot can be given in
    // the figure's space.
    engine::Mat4 place =
        translate(limb.parent < 0 ? engine::Mat4(1) : places[limb.parent], limb.pivot + pose.position);
    // Read from right to left: the pivot moves to the origin, then the limb is scaled, turned and
    // put back. Children inherit all of it.
    place = translate(scale(place * mat4_cast(engine::Euler(pose.rotation)), pose.scale), -limb.pivot);
    places.push_back(place);
    // The size of `posed` is also the index of the next vertex, so a limb without vertices adds
    // nothing.
    while (posed.size() < limb.end)
      posed.emplace_back(place * engine::Vec4(mesh.vertices[posed.size()].position, 1));
  }
  return posed;
}

}  // namespace tools
