#pragma once

#include <string>
#include <vector>

#include "city/walkers/ClipData.h"
#include "tools/animation/SampledMeshData.h"
#include "tools/animation/SkinnedModel.h"

namespace tools {

/// Bakes a posed model turning from one rotation to another, as a clip of its own.
class TransformToTexture {
public:
  /// The target at the start of `clipFrom`, which is how it turns.
  std::vector<engine::Vec3> Pose() const { return target.Posed(clipFrom, 0); }
  /// Adds its frames and its clip after those that are there.
  void Do(SampledMeshData& data, std::vector<ClipData>& clipDatas) const;

  std::string dataName;
  SkinnedModel target;
  engine::AnimationClip clipFrom;
  int framesPerSecond = 60;
  float duration = 1;
  engine::Quat from = engine::NoRotation;
  engine::Quat to = engine::NoRotation;
};

}  // namespace tools
