/*
 * Holds the mesh, the pose texture and the clips of a baked model, and finds clips by name through
 * a dictionary that is built on first use. The dictionary and the callers get pointers into
 * clipDatas, which hold only until SetData replaces that list.
 */
#include "city/walkers/BakedAnimationData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflection/Registry.h"

void BakedAnimationData::Register(engine::Registry& types) {
  types.Class<ClipData>("ClipData")
      .Field("name", &ClipData::name)
      .Field("duration", &ClipData::duration)
      .Field("frameStart", &ClipData::frameStart)
      .Field("frameEnd", &ClipData::frameEnd)
      .Field("speed", &ClipData::speed)
      .Field("loop", &ClipData::loop)
      .Field("isDefault", &ClipData::isDefault);
  types.Class<BakedAnimationData, engine::Asset>("BakedAnimationData")
      .Field("mesh", &BakedAnimationData::mesh)
      .Field("texture", &BakedAnimationData::texture)
      .Field("magnitude", &BakedAnimationData::magnitude)
      .Field("clipDatas", &BakedAnimationData::clipDatas);
}

void BakedAnimationData::OnLoaded() {
  if (!mesh || !texture) throw std::runtime_error("A baked animation needs a mesh and a texture");
  // Neighbouring texels belong to other vertices and frames, so blending them would distort the
  // pose.
  texture->filter = engine::Texture::Filter::Point;
}

const ClipData* BakedAnimationData::GetClipData(std::string_view clipName) {
  CacheDict();
  const auto found = dictData.find(clipName);
  return found == dictData.end() ? nullptr : found->second;
}

const ClipData* BakedAnimationData::DefaultClip() const {
  // If several clips are marked as default, the first one counts.
  const auto found = std::ranges::find_if(clipDatas, &ClipData::isDefault);
  return found == clipDatas.end() ? nullptr : &*found;
}

void BakedAnimationData::CacheDict() {
  if (!dictData.empty()) return;
  // If two clips share a name, the later one replaces the earlier.
  for (const ClipData& clip : clipDatas) dictData[clip.name] = &clip;
}

void BakedAnimationData::SetData(engine::Mesh& newMesh, engine::Texture& newTexture,
                                 std::vector<ClipData> clips, float newMagnitude) {
  mesh = &newMesh;
  texture = &newTexture;
  clipDatas = std::move(clips);
  magnitude = newMagnitude;
  // Its pointers led into the old list; the next lookup fills it again.
  dictData.clear();
}
