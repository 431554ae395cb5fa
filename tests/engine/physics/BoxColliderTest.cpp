/*
 * Casts rays at boxes placed to be skipped for one reason each, then sends pointer presses through
 * a camera to a box that switches itself off.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using BoxColliderTest = EngineTest;

TEST_F(BoxColliderTest, ARayHitsTheNearestEnabledBoxOnItsLayersWithinReach) {
  SceneObject& boxes = Spawn(R"(children:
    - {name: Around, BoxCollider: {}}
    - {name: Behind, position: [0, 0, -2], BoxCollider: {}}
    - {name: Off, position: [0, 0, 2], BoxCollider: {enabled: false}}
    - {name: Other, position: [0, 0, 3], layer: Other, BoxCollider: {}}
    - {name: Near, position: [0, 0, 6], rotation: [0, 90, 0], scale: 2, BoxCollider: {size: [2, 1, 1]}}
    - {name: Far, position: [0, 0, 20], BoxCollider: {size: 4}})");

  // The default ray starts at the origin and runs forward. It starts inside Around, which does not
  // count as a hit.
  const auto hit = Raycast({}, 100, LayerNamed("Default"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Owner(), boxes.Find("Near"));
  // Near is 2 * 2 = 4 long, and its turn lays that length along the ray, so it reaches from 4 to
  // 8.
  EXPECT_NEAR(hit->distance, 4, 1e-4);
  EXPECT_FALSE(Raycast({}, 3.9f, LayerNamed("Default")));
  // Near is only 1 wide to each side, so a ray at 1.1 passes it and meets Far.
  EXPECT_EQ(&Raycast({{1.1f, 0, 0}}, 100, LayerNamed("Default")).value().collider->Owner(),
            boxes.Find("Far"));
  EXPECT_NEAR(distance(hit->collider->WorldBounds().Size(), Vec3(2, 2, 4)), 0, 1e-4);
}

TEST_F(BoxColliderTest, APressReachesTheBoxUnderTheFinger) {
  Spawn("Camera: {}");
  SceneObject& box = Spawn("{position: [0, 2.5, 5], BoxCollider: {onPressed: SetActive(false)}}");
  // The press at 480 misses, which the check at the start of the second round confirms; the one at
  // 720 hits the box above the centre.
  for (const float y : {480, 720}) {
    EXPECT_TRUE(box.ActiveSelf());
    Input::Push({platform::InputEvent::Kind::PointerDown, 270, y});
    Input::Push({platform::InputEvent::Kind::PointerUp, 270, y});
    Step(2);
  }
  EXPECT_FALSE(box.ActiveSelf());
}

}  // namespace
}  // namespace engine
