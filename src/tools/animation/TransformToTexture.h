#pragma once

#include <string>
#include <vector>

#include "city/walkers/ClipData.h"
#include "tools/animation/AnimationToTexture.h"

namespace tools {

/// Bakes a posed model turning from one rotation to another, as a clip of its own.
class TransformToTexture {
public:
  /// The model turns as it stands at the start of `clipFrom`.
  std::vector<engine::Vec3> Pose() const { return clipFrom.pose(0); }
  /// Adds its frames and its clip after those that are there.
  void Do(SampledMeshData& data, std::vector<ClipData>& clipDatas) const;

  std::string dataName;
  AnimationClipData::Clip clipFrom;
  int framesPerSecond = 60;
  float duration = 1;
  engine::Quat from = engine::NoRotation;
  engine::Quat to = engine::NoRotation;
};

}  // namespace tools
