/*
 * Plays finger strokes across a small scene and checks which become taps, drags or nothing. The
 * house and the two subscribers write into the shared string gestures, which Stroke hands over and
 * empties.
 */
#include "core/input/InputManager.h"

#include "engine/format/Format.h"
#include "engine/scene/Input.h"
#include "support/EngineTest.h"

namespace {

using enum platform::InputEvent::Kind;

std::string gestures;

class House : public engine::Component, public ITapable {
  void OnTapped() override { gestures += "house "; }
};

/// A house stands in the middle of the screen, and a hidden sheet can cover it all.
class Touches : public EngineTest {
protected:
  Touches() {
    types.Class<House, engine::Component>("House");
    Spawn(R"(
InputManager: ~
children:
  - {position: [0, 0, -10], Camera: {main: true}}
  - {House: ~, children: [{BoxCollider: ~}]}
  - {Canvas: ~, children: [{name: Sheet, active: false, Frame: {anchor: fill}, Image: ~}]}
)");
    InputManager& input = *InputManager::Instance();
    input.OnTap.Subscribe(&input, [](engine::Vec2 at) { gestures += engine::Format("tap{0} ", at.x); });
    input.OnDrag.Subscribe(&input, [](engine::Vec2 from, engine::Vec2 to) {
      gestures += engine::Format("{0}>{1} ", from.x, to.x);
    });
  }

  // At this height 270 lands on the house and 10 beside it.
  void Finger(platform::InputEvent::Kind kind, float x) {
    engine::Input::Push({.kind = kind, .x = x, .y = 480});
    Step(2);
  }

  std::string Stroke(std::initializer_list<float> places) {
    Finger(PointerDown, *places.begin());
    for (const float x : places) Finger(PointerMove, x);
    Finger(PointerUp, *std::rbegin(places));
    return std::exchange(gestures, "");
  }

  void Cover(bool covered) { world.FindObject("Sheet")->SetActive(covered); }
};

TEST_F(Touches, AShortStrokeTapsWhatIsUnderItAndALongOneDrags) {
  EXPECT_EQ(Stroke({10, 39}), "tap39 ");
  // Moving 20 from the start is still silent, as is 29 above; at 41 the distance is 31 and the
  // drag begins, reported from 10. Once begun, returning to 10 does not make it a tap.
  EXPECT_EQ(Stroke({10, 30, 41, 42, 10}), "10>41 41>42 42>10 ");
  EXPECT_EQ(Stroke({270}), "house ");
}

TEST_F(Touches, ATouchThatBeginsOrEndsOnAWidgetIsLeftToIt) {
  Finger(PointerDown, 270);
  Cover(true);
  Finger(PointerUp, 270);
  // This also collects what the first finger left, so the empty result covers both touches.
  EXPECT_EQ(Stroke({10, 100}), "");
  Finger(PointerDown, 270);
  Cover(false);
  Finger(PointerUp, 270);
  EXPECT_EQ(gestures, "");
}

}  // namespace
