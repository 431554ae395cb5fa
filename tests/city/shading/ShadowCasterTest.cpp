/*
 * Draws a small scene and reads pixels to check when the shadow map is made, how long it lasts and
 * where shadows and light fall. Create only asks for a map; the drawing follows in a later frame,
 * so the tests step between a request and its check. Global shader values are checked too, as they
 * outlive the objects that set them.
 */
#include "city/shading/ShadowCaster.h"

#include "city/shading/ObjectShadowCaster.h"
#include "engine/render/MeshRenderer.h"
#include "support/DrawingTest.h"

namespace {

using engine::ShaderValues;

// Replaces the work after a render by a counter, so that requests can be matched with renders.
class CountingCaster : public ShadowCaster {
public:
  void PostRender() override { ++renders; }
  int renders = 0;
};

/// A roof floats over the ground at the origin, seen from above at ten pixels to a unit.
class ShadowCasterTest : public DrawingTest {
protected:
  // The members below are initialised before this body runs, so the roof and the lighting already
  // exist when the camera and the ground are spawned.
  ShadowCasterTest() {
    Spawn(R"(children:
      - {position: [0, 20, 0], rotation: [90, 0, 0], Camera: {}}
      - {scale: 20, MeshRenderer: {mesh: quad, material: materials/scenery}})");
  }

  engine::SceneObject& roof =
      Spawn("{position: [0, 4, 0], scale: 2, MeshRenderer: {mesh: quad, material: materials/building}}");
  engine::SceneObject& lighting = Spawn("{use: templates/city/lighting, reach: 10}");
  ShadowCaster& caster = *lighting.GetInChildren<ShadowCaster>();
};

TEST_F(ShadowCasterTest, AShadowFallsAwayFromTheMoonAndStaysUntilTheNextRequest) {
  const auto shadowed = [this] {
    const engine::Bitmap picture = Picture();
    // The origin is at pixel (50, 50) and z grows upwards, so these are the ground points (-1.5,
    // 3) and (1.5, -3), on opposite sides of the roof. Comparing them with each other makes the
    // check independent of overall brightness.
    return picture.At(35, 20).r < picture.At(65, 80).r * 0.8;
  };
  caster.Create();
  Step(2);
  EXPECT_FALSE(caster.Owner().Get<engine::Camera>()->IsEnabled());
  EXPECT_EQ(ShaderValues::Globals().GetFloat("_ShadowBias"), 0.005f);
  EXPECT_TRUE(shadowed()) << "The map was asked for before there was GL";

  // Hiding the roof must not change the kept map; the shadow goes only after another Create.
  roof.SetActive(false);
  Step(2);
  EXPECT_TRUE(shadowed());
  caster.Create();
  Step(2);
  EXPECT_FALSE(shadowed());
  EXPECT_FALSE(caster.Owner().Get<engine::Camera>()->target->HeldByDriver())
      << "What the camera saw is kept once the map is made";
}

TEST_F(ShadowCasterTest, RequestsOfOneFrameRenderOnceAndThoseWhileInactiveNever) {
  // The type must be registered before the scene text can name it.
  types.Class<CountingCaster, ShadowCaster>("CountingCaster");
  auto& counting = *Spawn(R"(
    Camera: {enabled: false}
    CountingCaster: {cam: self, depthTarget1: {}, depthTarget2: {}, blurMat: materials/shadow_refine})")
                        .Get<CountingCaster>();
  counting.Create();
  counting.Create();
  EXPECT_EQ(counting.renders, 0);
  Step(3);
  EXPECT_EQ(counting.renders, 1);

  counting.Owner().SetActive(false);
  // A request made while inactive is dropped, not postponed: activating the object again brings no
  // render.
  counting.Create();
  counting.Owner().SetActive(true);
  Step(3);
  EXPECT_EQ(counting.renders, 1);
}

TEST_F(ShadowCasterTest, OneObjectsShadowIsFramedAndItsCopyLeavesNoTrace) {
  Picture();
  auto& tool = *Spawn(R"(
    rotation: [90, 0, 0]
    Camera: {enabled: false, layers: ObjectShadow, replacement: materials/shadow_depth}
    ObjectShadowCaster: {cam: self})")
                    .Get<ObjectShadowCaster>();
  const engine::Bitmap shadow = tool.Do(roof);
  EXPECT_EQ(shadow.At(80, 80), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(shadow.At(70, 70).a, 0);
  // The two renderers are the ground and the roof, so the copy made for the picture is gone.
  EXPECT_EQ(world.FindAll<engine::MeshRenderer>().size(), 2);
  EXPECT_EQ(ShaderValues::Globals().GetFloat("_Clip"), 0);
}

TEST_F(ShadowCasterTest, TheLightMapLightsTheGroundWhereItsQuadsLie) {
  const engine::Bitmap dark = Picture();
  // The quad covers 1 to 5 on x and z, which is pixels 70 to 90 across and 10 to 30 down. The two
  // dark points mirror its centre on one axis each, so a flipped map would be noticed.
  Spawn(
      "{layer: LightMap, position: [3, 0, 3], scale: 4, MeshRenderer: {mesh: quad, material: "
      "materials/map_pool}}");
  const engine::Bitmap lit = Picture();
  EXPECT_GT(lit.At(80, 20).r, dark.At(80, 20).r + 100);
  EXPECT_EQ(lit.At(80, 80), dark.At(80, 80));
  EXPECT_EQ(lit.At(20, 20), dark.At(20, 20));

  lighting.SetActive(false);
  EXPECT_EQ(ShaderValues::Globals().GetTexture("_FOWTex"), nullptr);
}

}  // namespace
