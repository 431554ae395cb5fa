/*
 * Collects sampled poses and scales them into the range that a texture can hold. AddFrame keeps
 * the vertex count equal within one model, while Append does not compare counts, so models of
 * different sizes can be stacked.
 */
#include "tools/animation/SampledMeshData.h"

#include <limits>

#include <fmt/core.h>

#include "platform/Log.h"

namespace tools {

void SampledMeshData::AddFrame(std::vector<engine::Vec3> vertices) {
  if (!frames.empty() && std::ssize(vertices) != VertexCount()) {
    return platform::log::Error(
        fmt::format("Vertices length inconsistent {} vs {}", VertexCount(), vertices.size()));
  }
  frames.push_back({std::move(vertices)});
}

void SampledMeshData::Append(const SampledMeshData& other) {
  frames.insert(frames.end(), other.frames.begin(), other.frames.end());
}

float SampledMeshData::Normalized() {
  float low = std::numeric_limits<float>::max();
  float high = -low;
  for (const Frame& frame : frames) {
    for (const engine::Vec3& vertex : frame.vertices) {
      low = std::min({low, vertex.x, vertex.y, vertex.z});
      high = std::max({high, vertex.x, vertex.y, vertex.z});
    }
  }
  platform::log::Info(fmt::format("Min {}, Max {}", low, high));

  // Twice the largest distance from zero, one scale for all axes to keep proportions. With low -1
  // and high 3 it is 6, so 3 maps to 1 and -1 to about 0.33. The tiny minimum prevents division by
  // zero when all coordinates are zero.
  const float magnitude = 2 * std::max({-low, high, std::numeric_limits<float>::min()});
  for (Frame& frame : frames) {
    for (engine::Vec3& vertex : frame.vertices) vertex = vertex / magnitude + 0.5f;
  }
  return magnitude;
}

}  // namespace tools
