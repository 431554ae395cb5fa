/*
 * Bakes vertex animations into a texture and checks both the numbers and the drawn result. The
 * first test goes the whole way: pose functions, bake, saved assets, and walkers drawn from them.
 * The second adds a turn to clips that already exist and looks at the frames directly.
 */
#include "tools/animation/AnimationToTexture.h"

#include "city/walkers/BakedAnimator.h"
#include "engine/assets/Assets.h"
#include "support/DrawingTest.h"
#include "tools/animation/TransformToTexture.h"

namespace tools {
namespace {

using engine::Vec3;
using AnimationToTextureTest = DrawingTest;

/// A unit square that slides along x by `reach` in half a second.
AnimData Slider(std::string name, float reach) {
  const engine::MeshData quad = engine::Mesh().Data();
  const auto pose = [quad, reach](float time) {
    std::vector<Vec3> places;
    // Time times two runs from 0 to 1 over the half second. With a reach of 3, the square has
    // moved 1.5 at 0.25 seconds and 3 at the end.
    for (const engine::Vertex& vertex : quad.vertices)
      places.push_back(vertex.position + engine::Right * reach * time * 2.0f);
    return places;
  };
  return {std::move(name), quad, {{{"slide", 0.5f, false, pose}}}};
}

TEST_F(AnimationToTextureTest, ModelsShareATextureAndPlayBackAsTheyWerePosed) {
  AnimationToTexture bake{.appendName = "_test", .animDatas = {Slider("left", -1), Slider("right", 3)}};
  bake.Do();
  EXPECT_EQ(bake.texture.width, 4);
  EXPECT_EQ(bake.texture.height, 64);
  // The models share one scale, the larger reach, so the left one has 3 as well although it moves
  // by 1. Half a second takes 31 frames, so the second model starts at row 31 and ends at row 61.
  // There its shift of 3 out of 3 gives the full red of 255.
  EXPECT_EQ(bake.animDatas[0].magnitude, 3);
  EXPECT_EQ(bake.animDatas[1].clipDatas.at(0).frameStart, 31);
  EXPECT_EQ(bake.texture.At(2, 61).r, 255);

  bake.Save(platform.dataFolder);
  // The scene below names the baked data as assets, so the folder they were saved in has to be
  // added first.
  engine::Assets::AddFolder(platform.dataFolder);
  Spawn(R"(children:
    - {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {}}
    - {MeshRenderer: {material: materials/walker}, BakedAnimator: {bakedData: baked_anim_data_left, meshRenderer: self}}
    - {MeshRenderer: {material: materials/walker}, BakedAnimator: {bakedData: baked_anim_data_right, meshRenderer: self}})");
  Run(1);
  const engine::Bitmap picture = Picture();
  // After a second both clips have reached their ends. At ten pixels a unit from the middle at 50,
  // a shift of -1 shows at 40 and one of 3 at 80.
  for (int x = 10; x < Side; x += 10) EXPECT_EQ(picture.At(x, 50).r > 0, x == 40 || x == 80) << x;
}

TEST_F(AnimationToTextureTest, ATurnIsAddedAfterTheClipsThatAreThere) {
  SampledMeshData data;
  std::vector<ClipData> clips{{.frameEnd = 9}};
  const TransformToTexture turn{.dataName = "turn",
                                .clipFrom = {.pose = [](float) { return std::vector{engine::Forward}; }},
                                .duration = 0.5f,
                                .to = engine::Euler({0, 90, 0})};
  turn.Do(data, clips);
  // The clip before ends at frame 9, and the turn's 31 frames follow it, so it ends at 40. A
  // quarter turn about y takes forward to right.
  EXPECT_EQ(clips.back().frameEnd, 40);
  EXPECT_NEAR(distance(data.frames.back().vertices[0], engine::Right), 0, 1e-5);

  // A frame with no vertices does not match the one vertex of the others, so it is logged and the
  // count stays at 31.
  data.AddFrame({});
  EXPECT_EQ(data.FrameCount(), 31);
  EXPECT_EQ(Logged("Vertices length inconsistent 1 vs 0"), 1);
}

}  // namespace
}  // namespace tools
