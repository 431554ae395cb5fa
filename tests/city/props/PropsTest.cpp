/*
 * Spawns props from short scene texts, lets simulated time pass and compares what they wrote into
 * shader blocks, rotations, positions or the active state. No city is loaded, so a test plays the
 * city's part itself by calling OnLited, Animate, Simulate or OnParameterChanged. Step counts
 * frames of a sixtieth of a second and Run counts seconds; checks are placed shortly before or
 * after a change so that frame rounding cannot decide them. Block and Faces do the reading that
 * several tests share.
 */
#include "city/props/AbstractLitedBehavior.h"
#include "city/props/BuildingOutline.h"
#include "city/props/GlowQuad.h"
#include "city/props/Lamp.h"
#include "city/props/LightMaskAnimation.h"
#include "city/props/Monument.h"
#include "economy/formulas/Parameter.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using PropsTest = EngineTest;

// The object must have a MeshRenderer, because the pointer is dereferenced unchecked. The result
// refers to the live block, so a later read shows later writes.
const engine::ShaderValues& Block(const SceneObject& object) {
  return object.Get<engine::MeshRenderer>()->block;
}

// For unit vectors a gap of 0.05 between the tips is an angle of just under 3 degrees, which
// absorbs a frame or so of rotation error.
bool Faces(const SceneObject& object, Vec3 axis, Vec3 direction) {
  return distance(object.Rotation() * axis, direction) < 0.05f;
}

TEST_F(PropsTest, AGlowBlendsFromDarkToLightAndNoFurther) {
  SceneObject& glow = Spawn("GlowQuad: {}");
  glow.Get<GlowQuad>()->Simulate(0.2f);
  EXPECT_EQ(Block(glow).GetColor("_TintColor"), (Color{0.2f, 0.2f, 0.2f, 1}));
  // 1.7 lies beyond the end of the blend, so a mix without a clamp would overshoot the default
  // Color expected here.
  glow.Get<GlowQuad>()->Simulate(1.7f);
  EXPECT_EQ(Block(glow).GetColor("_TintColor"), Color());
}

TEST_F(PropsTest, LedsChaseInGroupsOnceLit) {
  // The YAML anchor gives each child A's empty MeshRenderer and overrides the name alone. The
  // children keep the order A to E, which pattern() relies on.
  SceneObject& sign = Spawn(R"(
    LEDSystem: {leds: [A, B, C, D, E], colors: ["#ff0000", "#0000ff"], sameTimeLedCount: 2, ledInterval: 0.5}
    children: [&led {name: A, MeshRenderer: {}}, {<<: *led, name: B}, {<<: *led, name: C}, {<<: *led, name: D}, {<<: *led, name: E}])");
  const auto pattern = [&] {
    std::string letters;
    for (const auto& led : sign.Children()) letters += Block(*led).GetColor("_TintColor").r == 1 ? 'r' : 'b';
    return letters;
  };
  // One second is two LED intervals, so a chase that ran before OnLited would already show here.
  Run(1);
  EXPECT_EQ(pattern(), "rrrrr");
  sign.Get<AbstractLitedBehavior>()->OnLited();
  EXPECT_EQ(Block(*sign.Find("E")).GetFloat("_Strength"), 1);
  // Groups of two give A and B red, C and D blue, then E red again. Checks at 0.6 and 1.2 seconds
  // keep clear of the changes at 0.5 and 1.0; the second change swaps the colours.
  Run(0.6);
  EXPECT_EQ(pattern(), "rrbbr");
  Run(0.6);
  EXPECT_EQ(pattern(), "bbrrb");
}

TEST_F(PropsTest, RidesStandStillUntilLit) {
  // The park stands at x = 50 so that local and world coordinates differ. The path is local: its
  // first point (2, 0, 0) is (52, 0, 0) in the world, and the engine moves there from its own 3
  // even before it is lit.
  SceneObject& park = Spawn(R"(
    position: [50, 0, 0]
    MerryGoRound: {speed: 90, merry_pistol: Horses}
    Wheel: {speed: 90, wheel: Rim, cabins: [Cabin]}
    Train: {speed: 3, cabins: [Engine], pathCreator: [[2, 0, 0], [0, 0, 2], [-2, 0, 0], [0, 0, -2]]}
    children:
      - {name: Horses}
      - {name: Rim, children: [{name: Cabin, position: [1, 0, 0]}]}
      - {name: Engine, position: [3, 0, 0]})");
  Run(1);
  EXPECT_NEAR(distance(park.Find("Engine")->Position(), Vec3(52, 0, 0)), 0, 0.1);

  for (AbstractLitedBehavior* ride : park.GetAll<AbstractLitedBehavior>()) ride->OnLited();
  // 59 frames are about 0.98 seconds. At 90 degrees a second that is 88.5 degrees, inside the
  // tolerance for a quarter turn. The train covers about 2.95 units, close to a quarter of its
  // loop, which is 2.83 long if straight and 3.14 if round.
  Step(59);
  EXPECT_TRUE(Faces(*park.Find("Horses"), engine::Forward, engine::Right));
  EXPECT_NEAR(distance(park.Find("Cabin")->Position(), Vec3(50, 1, 0)), 0, 0.05);
  // The cabin has travelled a quarter of the way round with the rim, yet must not have tilted with
  // it.
  EXPECT_TRUE(Faces(*park.Find("Cabin"), engine::Up, engine::Up));
  EXPECT_NEAR(distance(park.Find("Engine")->Position(), Vec3(50, 0, 2)), 0, 0.3);
}

TEST_F(PropsTest, ALampFlicksOnInOneStepWhileAMaskFades) {
  SceneObject& lamp = Spawn(R"(
    Lamp: {shadow: Shadow, light: Light, lightMask: Light}
    LightMaskAnimation: {renderer: Mask, initialValue: 0.25}
    children: [&quad {name: Shadow, MeshRenderer: {}}, {<<: *quad, name: Light}, {<<: *quad, name: Mask}])");
  const auto strength = [&](const char* name) { return Block(*lamp.Find(name)).GetFloat("_Strength"); };
  lamp.Get<Lamp>()->Animate();
  lamp.Get<LightMaskAnimation>()->Animate();
  // The two checks stand at 1.03 and 1.10 seconds. Between them the light goes from 0 straight to
  // 1, while the mask is above its initial 0.25 at the first and still below 1 at the second.
  Run(1.03);
  EXPECT_EQ(strength("Light"), 0);
  EXPECT_GT(strength("Mask"), 0.25f);
  Run(0.07);
  EXPECT_EQ(strength("Light"), 1);
  EXPECT_EQ(strength("Shadow"), 0.3f);
  EXPECT_LT(strength("Mask"), 1);
}

TEST_F(PropsTest, AnOutlineScrollsIntoPlaceAndWaterRuns) {
  SceneObject& object = Spawn(
      "{MeshRenderer: {}, BuildingOutline: {meshRenderer: self}, Water: {meshRenderer: self, offsetSpeed: "
      "0.1}}");
  // Outline and water share one renderer and one block. The outline switches the renderer on and,
  // when done, off again, but the water keeps writing its offset: 0.1 a second for 2 seconds is
  // 0.2.
  object.Get<BuildingOutline>()->Animate();
  EXPECT_TRUE(object.Get<engine::MeshRenderer>()->IsEnabled());
  Run(2);
  EXPECT_FALSE(object.Get<engine::MeshRenderer>()->IsEnabled());
  EXPECT_EQ(Block(object).GetVector("_MainTex_ST"), engine::Vec4(1, 1, 0, 0));
  EXPECT_NEAR(Block(object).GetFloat("_RunningWater"), 0.2, 0.005);
  EXPECT_NEAR(Block(object).GetFloat("_BoostLightPosition"), 70, 1);
}

TEST_F(PropsTest, AMonumentShowsTheStatueForItsValue) {
  SceneObject& monument = Spawn("{Monument: {x2: Big, x12: Small}, children: [{name: Big}, {name: Small}]}");
  // The first row alone names std::tuple; the nested braces take their type from it, so 2 and 1
  // become doubles. One monument serves the three rows, so a statue shown for the previous value
  // must also be hidden again.
  for (const auto& [value, big, small] :
       {std::tuple(1.5, false, true), {2, true, false}, {1, false, false}}) {
    Parameter multiplier("multiplier", value);
    monument.Get<Monument>()->OnParameterChanged(multiplier);
    EXPECT_EQ(monument.Find("Big")->ActiveSelf(), big) << value;
    EXPECT_EQ(monument.Find("Small")->ActiveSelf(), small) << value;
  }
}

TEST_F(PropsTest, BoatsSailBothWaysRoundAndRoundBowFirst) {
  SceneObject& harbour = Spawn(R"(
    Boats: {paths: [[[5, 0, 0], [0, 0, 5], [-5, 0, 0], [0, 0, -5]]], boatPrefabs: [Boat], quantity: 8, speedMin: 2, speedMax: 3}
    children: [{name: Boat, active: false}])");
  // The inactive prefab stays as the first child beside its eight copies, which is why the loop
  // below skips one.
  ASSERT_EQ(harbour.Children().size(), 9);
  Run(20);
  int clockwise = 0;
  for (const auto& boat : std::span(harbour.Children()).subspan(1)) {
    const Vec3 from = boat->Position();
    Step();
    EXPECT_GT(dot(normalize(boat->Position() - from), boat->Rotation() * engine::Forward), 0.95f);
    // The sign of y tells the way round the origin. From (5, 0, 0) to (0, 0, 5), the order of the
    // path, y is -25, so this counts the boats that sail against that order.
    clockwise += cross(from, boat->Position()).y > 0;
  }
  EXPECT_GT(clockwise, 0);
  EXPECT_LT(clockwise, 8);
}

TEST_F(PropsTest, ABoatsShadowKeepsToOneSideAsTheBoatTurns) {
  // A light yaw of 90 degrees points along +x. The shadow must lie half a unit that way in world
  // space, although its parent is turned by 70 degrees; a local offset would turn with the boat.
  SceneObject& boat =
      Spawn("{rotation: [0, 70, 0], children: [{name: Shadow, BoatShadow: {lightRotation: [60, 90, 0]}}]}");
  Step(2);
  EXPECT_NEAR(distance(boat.Find("Shadow")->Position(), Vec3(0.5f, 0, 0)), 0, 1e-4);
}

TEST_F(PropsTest, AClockShowsLocalTimeAndCatchesUpTwiceAMinute) {
  platform.Time().SetZoneOffset(4 * 3600 + 1800);
  SceneObject& clock =
      Spawn("{Clock: {shortHand: Short, longHand: Long}, children: [{name: Short}, {name: Long}]}");
  // This direction is 75 degrees clockwise from up, the short hand's place at 2:30 once the offset
  // of four and a half hours is added.
  EXPECT_TRUE(Faces(*clock.Find("Short"), engine::Up, {0.966f, 0.259f, 0}));
  platform.Time().ShiftWall(15 * 60);
  // The wall clock jumps from half past to a quarter to, but the hands are refreshed at intervals:
  // at 29 seconds the long hand still points down, at 31 it points left.
  Run(29);
  EXPECT_TRUE(Faces(*clock.Find("Long"), engine::Up, -engine::Up));
  Run(2);
  EXPECT_TRUE(Faces(*clock.Find("Long"), engine::Up, -engine::Right));
}

TEST_F(PropsTest, ABillBoardIgnoresItsRotatingParent) {
  // Here a speed of 0.9 gives a quarter turn in a second, for which the rides need 90, so the two
  // speeds are not in the same unit.
  SceneObject& mill = Spawn(
      "{Rotator: {speed: 0.9, rotary: [0, 1, 0]}, children: [{name: Sign, BillBoard: {rotation: [0, 180, "
      "0]}}]}");
  Run(1);
  EXPECT_TRUE(Faces(mill, engine::Forward, engine::Right));
  EXPECT_TRUE(Faces(*mill.Find("Sign"), engine::Forward, -engine::Forward));
}

TEST_F(PropsTest, AnIdlerFidgetsAfterItsInterval) {
  SceneObject& idler = Spawn(R"(
    Animator: {animation: {clips: [{name: Rest}, {name: Yawn}]}}
    IdleAnimator: {animator: self, interval: [2, 3], anims: [Yawn]})");
  // 1.9 seconds is before the earliest start and 3.1 after the latest, so the result holds for
  // whatever delay is drawn from [2, 3].
  Run(1.9);
  EXPECT_EQ(idler.Get<engine::Animator>()->State(), "Rest");
  Run(1.2);
  EXPECT_EQ(idler.Get<engine::Animator>()->State(), "Yawn");
}

TEST_F(PropsTest, ToonWaterGivesItsCameraATwinThatDrawsFirst) {
  SceneObject& rig =
      Spawn("{Camera: {orthographicSize: 7}, ToonWaterScripts: {normalsShader: materials/normals}}");
  Step();
  // The front of the list is the camera that draws first. The twin must come before the rig's own
  // camera because its target is what shaders read as the global normals texture.
  const engine::Camera& twin = *engine::Camera::All().front();
  EXPECT_EQ(&twin.Owner(), rig.Find("Normals camera"));
  EXPECT_EQ(twin.WorldToClip(), rig.Get<engine::Camera>()->WorldToClip());
  EXPECT_EQ(engine::ShaderValues::Globals().GetTexture("_CameraNormalsTexture"), twin.target.Get());
}

}  // namespace
