/*
 * Samples a still pose at evenly spaced steps between two rotations and appends the frames and a
 * matching clip entry to the caller's lists.
 */
#include "tools/animation/TransformToTexture.h"

#include <fmt/core.h>

#include "platform/Log.h"

namespace tools {

void TransformToTexture::Do(SampledMeshData& data, std::vector<ClipData>& clipDatas) const {
  const int frames = static_cast<int>(duration * framesPerSecond);
  for (int i = 0; i <= frames; ++i) {
    const engine::Quat rotation = glm::slerp(from, to, static_cast<float>(i) / std::max(frames, 1));
    // Taken anew for each frame, since the rotation is measured from the unturned pose.
    std::vector<engine::Vec3> vertices = Pose();
    for (engine::Vec3& vertex : vertices) vertex = rotation * vertex;
    platform::log::Info(fmt::format("Bake frame {}/{}", i, frames));
    data.AddFrame(std::move(vertices));
  }
  // A last clip ending at frame 30 makes this one start at 31, which holds while the frames and
  // clips passed in are in step.
  const int start = clipDatas.empty() ? 0 : clipDatas.back().frameEnd + 1;
  clipDatas.push_back({dataName, duration, start, start + frames});
}

}  // namespace tools
