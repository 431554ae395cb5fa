#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace tools {

struct Frame {
  std::vector<engine::Vec3> vertices;
};

/// The poses of a bake, one for each row of its texture.
struct SampledMeshData {
  int VertexCount() const { return frames.empty() ? 0 : static_cast<int>(frames.front().vertices.size()); }
  int FrameCount() const { return static_cast<int>(frames.size()); }
  /// A frame with another vertex count than the first is logged and dropped.
  void AddFrame(std::vector<engine::Vec3> vertices);
  void Append(const SampledMeshData& other);
  /// Brings every coordinate within 0..1, with 0 at 0.5, and returns the length that this range stands for.
  float Normalized();

  std::vector<Frame> frames;
};

}  // namespace tools
