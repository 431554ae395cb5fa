/*
 * Bakes vertex animation into a bitmap with one row per sampled frame and one column per vertex.
 * Do samples the models one after another, stacks their rows and fills the texture; Save then
 * writes the results to disk. Do must run first, because Save reads the texture's width and the
 * clip data that it produces.
 */
#include "tools/animation/AnimationToTexture.h"

#include <bit>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/Log.h"

namespace tools {
namespace {

// Rounds up to a power of two: 600 gives 1024, 512 stays 512, and 0 gives 1.
int PowerOfTwoFor(int count) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(count))); }

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The flush brings a failed write to light here, while it can still be reported.
  if (!(out << bytes).flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

void AnimationToTexture::Do() {
  SampledMeshData all;
  int widest = 0;
  for (AnimData& model : animDatas) {
    // The rows gathered so far give this model's first row, so its clips' frame numbers count
    // within the shared texture.
    Sample(model, all.FrameCount());
    all.Append(model.data);
    widest = std::max(widest, model.data.VertexCount());
  }

  texture = engine::Bitmap(PowerOfTwoFor(widest), PowerOfTwoFor(all.FrameCount()), {0, 0, 0, 255});
  for (int row = 0; row < all.FrameCount(); ++row) {
    int column = 0;
    for (const engine::Vec3& vertex : all.frames[row].vertices) {
      // Coordinates are within 0..1 by now, so 0.25 becomes 63.75 and is stored as 64. Columns
      // beyond a narrower model's vertices keep the black fill.
      texture.At(column++, row) = glm::u8vec4(round(vertex * 255.0f), 255);
    }
  }
}

void AnimationToTexture::Sample(AnimData& model, int firstRow) const {
  model.data = {};
  model.clipDatas.clear();
  for (const auto& [clip, speed, isDefault] : model.clips) {
    const int frames = static_cast<int>(clip.length * framesPerSecond);
    const int start = firstRow + model.data.FrameCount();
    // Both ends are sampled: 0.5 s at 60 frames per second gives frames = 30 and 31 rows, from
    // start to start + 30.
    for (int i = 0; i <= frames; ++i) {
      platform::log::Info(fmt::format("Bake clip {} - frame {}/{}", clip.name, i, frames));
      // The lower bound of 1 avoids dividing by zero for a clip shorter than one frame, which gets
      // a single pose at time 0.
      model.data.AddFrame(clip.pose(clip.length / std::max(frames, 1) * i));
    }
    model.clipDatas.push_back({clip.name, clip.length, start, start + frames, speed, clip.loop, isDefault});
  }
  // Scaled per model, after its last clip, so that all its clips share one magnitude.
  model.magnitude = model.data.Normalized();
  // Throws for a model without clips.
  model.clipDatas.at(0).SetDefault(true);
}

void AnimationToTexture::Save(const std::filesystem::path& folder) const {
  const std::string textureName = "baked_anim_texture" + appendName;
  WriteFile(folder / "textures" / (textureName + ".png"), texture.EncodePng());

  for (const AnimData& model : animDatas) {
    const std::string meshName = "baked_anim_mesh_" + model.dataName;
    engine::MeshData mesh = model.target;
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
      // Ties the vertex to its column: vertex 64 in a texture 256 wide gets 0.25.
      mesh.vertices[v].uv2 = {static_cast<float>(v) / texture.width, 0};
    }
    mesh.Write(folder / "meshes" / (meshName + ".mesh"));

    std::string data =
        fmt::format("class: BakedAnimationData\nmesh: {}\ntexture: {}\nmagnitude: {}\nclipDatas:\n", meshName,
                    textureName, model.magnitude);
    for (const ClipData& clip : model.clipDatas) {
      data += fmt::format("  - [{}, {}, {}, {}, {}, {}, {}]\n", clip.name, clip.duration, clip.frameStart,
                          clip.frameEnd, clip.speed, clip.loop, clip.isDefault);
    }
    WriteFile(folder / "data" / ("baked_anim_data_" + model.dataName + ".yaml"), data);
  }
}

}  // namespace tools
