/*
 * Tests small button behaviours on a bare canvas: the swell on a press, one-shot and disarmed
 * buttons, the multi-tap button and the timed shake. Clicks are counted by a subscription made
 * when the button is shown, and the animations are sampled at chosen moments.
 */
#include "support/WidgetTest.h"
#include "ui/widgets/ButtonShaking.h"
#include "ui/widgets/RippleButton.h"
#include "ui/widgets/TapTapButton.h"

namespace {

class ButtonsTest : public WidgetTest {
protected:
  template <class Button>
  void ShowButton(const std::string& components) {
    // The authored scale is 2 and not 1, so a swell that ignored it would be noticed.
    Show("{name: It, scale: [2, 2, 2], Frame: {size: 100}, " + components + "}");
    The<Button>("It").onClick.Subscribe(canvas.Get(), [this] { ++clicks; });
  }
  float Scale() { return Named("It").LocalScale().x; }

  static constexpr engine::Vec2 middle{270, 480};
  int clicks = 0;
};

TEST_F(ButtonsTest, APressSwellsTheAuthoredScaleAndGivesItBack) {
  ShowButton<RippleButton>("RippleButton: {}");
  Point(Kind::PointerDown, middle);
  EXPECT_GT(Scale(), 2);
  EXPECT_LT(Scale(), 2.3f);
  Run(0.2);
  // The full swell is a fifth of the authored scale: 2 * 1.2 = 2.4.
  EXPECT_NEAR(Scale(), 2.4f, 1e-4f);
  Point(Kind::PointerUp, middle);
  Run(0.2);
  EXPECT_NEAR(Scale(), 2, 1e-4f);
  EXPECT_EQ(clicks, 1);

  Point(Kind::PointerDown, middle);
  Named("It").SetActive(false);
  // Disabling in mid-press must restore the scale at once, as no frame runs in between.
  EXPECT_NEAR(Scale(), 2, 1e-4f);
}

TEST_F(ButtonsTest, AOneShotButtonIsRearmedByEnabling) {
  ShowButton<RippleButton>("RippleButton: {invokeOnce: true}");
  Tap("It");
  Tap("It");
  EXPECT_EQ(clicks, 1);
  Named("It").SetActive(false);
  Named("It").SetActive(true);
  Tap("It");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ADisarmedButtonNeitherSwellsNorClicks) {
  ShowButton<RippleButton>("RippleButton: {interactable: false}");
  Tap("It");
  EXPECT_EQ(Scale(), 2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonsTest, TheHiddenButtonWantsFiveTapsWithinASecond) {
  ShowButton<TapTapButton>("TapTapButton: {}");
  const auto tap = [this](int times) {
    while (times-- > 0) Tap("It");
  };
  tap(4);
  Run(1);
  tap(4);
  EXPECT_EQ(clicks, 0);
  // The four recent taps still count, so the first of these is the fifth and clicks. The count
  // then starts over, and the remaining four need one more tap: 10 taps, 2 clicks.
  tap(5);
  EXPECT_EQ(clicks, 1);
  tap(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, AShakeComesAfterEachIntervalAndEndsUpright) {
  Show("{name: It, ButtonShaking: {interval: 1}}");
  const auto tilt = [this] { return Named("It").LocalEulerAngles().z; };
  The<ButtonShaking>("It").Shake(true);
  Run(0.9);
  EXPECT_EQ(tilt(), 0);
  Run(1.5 + 0.25);
  EXPECT_NEAR(tilt(), 10, 2);
  // Stops the shaking while the object is tilted; it must still come to rest upright.
  The<ButtonShaking>("It").Shake(false);
  Run(1.15);
  EXPECT_NEAR(tilt(), 0, 0.01f);
}

}  // namespace
