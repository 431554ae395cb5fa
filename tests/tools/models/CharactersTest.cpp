/*
 * Checks that characters are cheap to draw and move as their clips say. Walkers are posed directly
 * and compared vertex by vertex, while the kings are spawned as assets and driven by triggers
 * through their animator.
 */
#include "tools/models/Characters.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace tools::models {
namespace {

// Compares vertices by index, so both lists need the same order; at() throws when the second is
// shorter.
float Farthest(const std::vector<engine::Vec3>& from, const std::vector<engine::Vec3>& to) {
  float farthest = 0;
  for (size_t i = 0; i < from.size(); ++i) farthest = std::max(farthest, glm::distance(from[i], to.at(i)));
  return farthest;
}

TEST(Characters, WalkersAreLightAndTheirClipsMoveThemAndJoinUp) {
  for (const auto& crowd : {MakeBulbs(), MakeCitizens()}) {
    for (const Character& walker : crowd) {
      SCOPED_TRACE(walker.name);
      const engine::MeshData mesh = walker.AtRest();
      EXPECT_LE(mesh.indices.size() / 3, 200u);

      std::vector<engine::Vec3> rest;
      for (const engine::Vertex& vertex : mesh.vertices) rest.push_back(vertex.position);
      // Posing with an empty clip has to give back the mesh at rest.
      EXPECT_LT(Farthest(rest, walker.Posed({}, 0)), 1e-5f);
      for (const engine::AnimationClip& clip : walker.clips) {
        EXPECT_LT(Farthest(walker.Posed(clip, 0), walker.Posed(clip, clip.length)), 1e-3f) << clip.name;
        // A swing can pass its starting pose again halfway, so movement is looked for an eighth of
        // the way in.
        EXPECT_GT(Farthest(walker.Posed(clip, 0), walker.Posed(clip, clip.length / 8)), 0.05f) << clip.name;
      }
    }
  }
}

using BakedKings = EngineTest;

TEST_F(BakedKings, EachStridesOutWhenToldAndDoesNotStopToWave) {
  for (const Character& king : MakeKings()) {
    engine::SceneObject& object = Spawn("use: " + king.name);
    auto& animator = *object.Get<engine::Animator>();
    animator.SetTrigger("Walk");
    Run(0.1);
    animator.SetTrigger("Idle2");
    Run(0.15);
    // The wave was asked for in mid-stride and must not have stopped the walk. A z below -0.5
    // means the foot leans at least 30 degrees from upright.
    EXPECT_LT(engine::Vec3(object.Find("LeftFoot")->Rotation() * engine::Up).z, -0.5f) << king.name;
  }
}

}  // namespace
}  // namespace tools::models
