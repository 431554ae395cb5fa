/*
 * Moves the city's camera by finger, by game events and by direct calls, and checks where it comes
 * to rest. Each test compares Place before and after, running enough frames for a glide or a
 * flight to end. The lock lives in Settings, not in the camera, so a test sets it before the
 * movement it should stop.
 */
#include "city/camera/CameraController.h"

#include <functional>
#include <utility>

#include "city/buildings/Block.h"
#include "core/profile/Settings.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "ui/buildings/UnlockBlock.h"
#include "ui/offers/VisitBlockButton.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class CameraControllerTest : public GameTest {
protected:
  CameraControllerTest() { Boot(); }

  static CameraController& Rig() { return TheCity().CameraController(); }
  static Vec3 Place() { return Rig().Owner().Position(); }
};

// The drag goes left and down by 20, so the point that was at the start must afterwards appear
// further left and lower on the screen.
TEST_F(CameraControllerTest, TheCityFollowsTheFingerAndComesToRestUnlessTheCameraIsLocked) {
  const Vec3 start = Place();
  const Vec2 wasAt = Rig().Camera().WorldToScreenPoint(start);
  Pellum::Settings::SetLockCamera(true);
  Drag({270, 300}, {250, 280});
  EXPECT_EQ(Place(), start);

  Pellum::Settings::SetLockCamera(false);
  Drag({270, 300}, {250, 280});
  Run(3);
  const Vec3 rest = Place();
  EXPECT_TRUE(all(lessThan(Vec2(Rig().Camera().WorldToScreenPoint(start)), wasAt)));
  Run(1);
  EXPECT_EQ(Place(), rest);
}

TEST_F(CameraControllerTest, NothingTheGameDoesMovesALockedCamera) {
  Building& house = Light("A1");
  Block& next = BuildingNamed("B1").Block();
  Cities::Current().SetGold(1e30);
  Pellum::Settings::SetLockCamera(true);
  const Vec3 start = Place();
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"a block bought through its sign", [&] { next.UnlockBlock()->OnUnlockClick(); }},
      {"the button to the next block",
       [&] {
         The<VisitBlockButton>().Show(next);
         Step();
         The<VisitBlockButton>().OnClick();
       }},
      {"a building that grew", [&] {
         ASSERT_TRUE(house.DataWrapper().Upgrade(30, true).evolved);
         house.DataWrapper().PlayEvolvedEffect(true);
       }}};
  for (const auto& [move, make] : moves) {
    make();
    Run(1.5);
    EXPECT_EQ(Place(), start) << move;
  }
  // A locked camera drops the whole request: its callback is not called either, so callers cannot
  // count on it.
  bool called = false;
  Rig().FocusTo(next.Center(), 0.5f, [&] { called = true; });
  Run(1);
  EXPECT_EQ(Place(), start);
  EXPECT_FALSE(called);
}

TEST_F(CameraControllerTest, ItsPlaceStaysInTheCityIsRememberedAndIsForgottenAtAPrestige) {
  const Vec3 start = Place();
  bool arrived = false;
  // The target lies far outside the city, so the camera ends at the greatest x and the smallest z,
  // at height 0 instead of 5.
  Rig().FocusTo({1000, 5, -1000}, 0.5f, [&] { arrived = true; });
  Run(0.6);
  const Vec3 corner(TheCity().Max().x, 0, TheCity().Min().z);
  EXPECT_TRUE(arrived);
  TheCity().Save();
  Reload();
  EXPECT_LT(distance(Place(), corner), 0.01f);

  TheCity().Prestige();
  Reload();
  EXPECT_EQ(Place(), start);
}

TEST_F(CameraControllerTest, ItZoomsOutTwoUnitsAStepUpToItsLimit) {
  // Steps count from the original size, not the current one: 18 + 4 * 2 is 26, 7 steps would be 32
  // but stop at 28, and 0 returns to 18.
  for (const auto& [steps, size] : {std::pair{4, 26}, {7, 28}, {0, 18}}) {
    Rig().ZoomOutFromOriginal(steps);
    Run(1.1);
    EXPECT_FLOAT_EQ(Rig().Camera().orthographicSize, size);
  }
}

}  // namespace
