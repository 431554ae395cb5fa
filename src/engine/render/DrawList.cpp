/*
 * Collects the mesh renderers that a view can see, merges those that can share a draw call and
 * sorts the result. The constructor does all of it: it culls each renderer, passes each remaining
 * material pass to Add, and sorts once everything is in. Fingerprint then condenses the finished
 * list into one number.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderVariant.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

template <class T>
std::size_t Mix(std::size_t hash, const T* items, std::size_t count = 1) {
  const std::string_view bytes(reinterpret_cast<const char*>(items), count * sizeof(T));
  return hash * 31 + std::hash<std::string_view>()(bytes);
}

// Summing makes the order of entries irrelevant, and the odd factor keeps distinct hashes
// distinct. Values that the variant has no uniform for are skipped, so they split no batch.
std::size_t HashOfUniforms(const DrawList::Batch& batch) {
  std::size_t hash = 0;
  for (const auto& [name, content] : batch.block->Entries()) {
    if (!batch.pass->Variant().HasUniform(name)) continue;
    hash +=
        std::visit([seed = name.hash](const auto& value) { return Mix(seed, &value) * (seed | 1); }, content);
  }
  return hash;
}

// The first pass decides for the whole material; one without passes does not count as opaque.
bool IsOpaque(const Material& material) { return !material.passes.empty() && !material.passes.front().blend; }

}  // namespace

DrawList::DrawList(const Mat4& worldToClip, LayerMask layers, const Material* replacement)
    : worldToClip(worldToClip) {
  const Bounds volume{Vec3(-1), Vec3(1)};
  for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
    if ((renderer->Owner().Layer() & layers) == 0 || !renderer->mesh || !renderer->material) continue;
    if (replacement && !IsOpaque(*renderer->material)) continue;
    const Mat4& objectToWorld = renderer->Owner().WorldMatrix();
    const Bounds seen = renderer->mesh->LocalBounds().Transformed(worldToClip * objectToWorld);
    if (!seen.Overlaps(volume)) continue;

    // Culling above used the renderer's own material, but from here the replacement's passes
    // apply.
    const Material& material = replacement ? *replacement : *renderer->material;
    for (const Material::Pass& pass : material.passes) {
      if (renderer->mesh->TriangleCount(pass.faces) == 0) continue;
      Add({renderer->mesh, &material, &pass, &renderer->block, renderer->sortingOrder,
           determinant(glm::mat3(objectToWorld)) < 0, seen.max.z},
          objectToWorld);
    }
  }
  // What is opaque goes front to back, so that hidden pixels are never shaded; the rest goes back to front.
  std::ranges::stable_sort(batches, {}, [](const Batch& batch) {
    const bool blend = batch.pass->blend;
    return std::tuple(batch.sortingOrder, blend, batch.pass->order, blend ? -batch.distance : batch.distance);
  });
}

// The key holds what must be equal within one draw call; all else goes into the instance data.
// Mirrored objects stay apart because mirroring reverses the winding of triangles.
void DrawList::Add(Batch single, const Mat4& objectToWorld) {
  // Taken before the move below, and needed even when the batch already exists, since its block is
  // the first instance's.
  const ShaderValues* block = single.block;
  const Key key(single.mesh, single.pass, HashOfUniforms(single), single.sortingOrder, single.mirrored);
  const auto [place, isNew] = batchOf.try_emplace(key, batches.size());
  if (isNew) batches.push_back(std::move(single));

  Batch& batch = batches[place->second];
  ++batch.count;
  // The fourth row of an affine matrix is 0, 0, 0, 1, so it is left out. With two shader inputs an
  // instance takes 3 + 2 = 5 vectors.
  const Mat4 rows = transpose(objectToWorld);
  batch.instances.insert(batch.instances.end(), {rows[0], rows[1], rows[2]});
  for (const ShaderVariant::Input& input : batch.pass->Variant().InstanceInputs()) {
    const ShaderValues& values = ShaderVariant::Holder(input.name, {block, &batch.material->values});
    batch.instances.push_back(values.GetVector(input.name));
  }
}

// Meshes and passes count by address, so results compare only within one run. The order of batches
// matters too.
std::size_t DrawList::Fingerprint() const {
  std::size_t hash = Mix(0, &worldToClip);
  for (const Batch& batch : batches) {
    const std::array<const void*, 2> identity{batch.mesh, batch.pass};
    hash = Mix(Mix(hash + HashOfUniforms(batch), &identity), batch.instances.data(), batch.instances.size());
  }
  return hash;
}

}  // namespace engine
