#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "city/walkers/ClipData.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"
#include "tools/animation/SampledMeshData.h"

namespace tools {

struct AnimationClipData {
  struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    /// Where each of the model's vertices is, so many seconds in.
    std::function<std::vector<engine::Vec3>(float time)> pose;
  };

  Clip clip;
  float speed = 1;
  bool isDefault = false;
};

/// One model of a bake.
struct AnimData {
  std::string dataName;
  engine::MeshData target;  ///< At rest.
  std::vector<AnimationClipData> clips;

  // What the bake makes of it
  std::vector<ClipData> clipDatas;
  SampledMeshData data;
  float magnitude = 0;
};

/// Samples the clips of several models into one texture of vertex positions, for BakedAnimator to play.
class AnimationToTexture {
public:
  void Do();
  /// Writes the texture, and each model's mesh and BakedAnimationData, into sub-folders of `folder`.
  void Save(const std::filesystem::path& folder) const;

  std::string appendName;
  int framesPerSecond = 60;
  std::vector<AnimData> animDatas;
  engine::Bitmap texture;

private:
  void Sample(AnimData& model, int firstRow) const;
};

}  // namespace tools
