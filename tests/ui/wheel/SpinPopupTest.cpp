/*
 * Plays the prize wheel with its outcome fixed by the slot weights. A spin credits the prize to
 * the real balance early and to the shown one when the wheel stops, so the tests look at both,
 * before and after the stop. They also interrupt the turn with a pause or by destroying the popup,
 * and the prize must still arrive exactly once.
 */
#include "ui/wheel/SpinPopup.h"

#include <string>

#include "core/profile/Settings.h"
#include "economy/wheel/SpinItemManager.h"
#include "engine/widgets/Text.h"
#include "monetisation/store/Store.h"
#include "support/GameTest.h"
#include "ui/popups/GamePopupController.h"
#include "ui/wheel/SpinItem.h"

namespace {

using Pellum::Settings;

class SpinPopupTest : public GameTest {
protected:
  static constexpr int Jackpot = 0;
  static constexpr int Tickets = 4;
  static constexpr int TenDiamonds = 5;

  /// Without ads, so that a tap starts the wheel.
  void OpenWeighted(int favourite) {
    Boot();
    Store::Instance().Purchase("true_no_ads");
    Run(1);
    // With the other weights at zero, the draw can land only on the favourite.
    for (SpinItemData* slot : Wheel().datas) slot->probability = 0;
    Wheel()[favourite].probability = 1;
    Settings::SetDiamond(0);
    GamePopupController::Instance()->Show<SpinPopup>();
    Run(1);
  }

  static SpinItemManager& Wheel() { return SpinItemManager::Instance(); }
  std::string TextOf(const std::string& path) { return Named(path).Get<engine::Text>()->GetText(); }
};

TEST_F(SpinPopupTest, TurnsManyTimesAndStopsWithThePrizeUnderThePointer) {
  OpenWeighted(TenDiamonds);
  const engine::SceneObject& face = Named("Disc/Face");
  Tap("FreeSpin");
  float turned = 0;
  for (int frame = 0; frame < 175; ++frame) {
    const float before = face.LocalEulerAngles().z;
    Step();
    // The remainder brings the step across zero back to its true size: going from 10 to 350
    // degrees gives -340, which becomes 20. This holds while the face turns less than 180 degrees
    // in a frame.
    turned += std::remainder(before - face.LocalEulerAngles().z, 360.0f);
  }

  EXPECT_GT(turned, 7 * 360);
  const engine::Vec3 towardsPrize = normalize(Named("Slot5/Prize").Position() - face.Position());
  // The prize may lie up to 30 degrees to either side of straight up.
  EXPECT_GT(towardsPrize.y, std::cos(glm::radians(30.0f)));
}

TEST_F(SpinPopupTest, NeitherClosesNorSpinsAgainWhileItTurns) {
  OpenWeighted(TenDiamonds);
  Tap("FreeSpin");
  Back();
  Tap("SpinPopup/Panel/Close");
  Tap("FreeSpin");
  Run(1);

  EXPECT_TRUE(The<SpinPopup>().Owner().IsActive());
  // Of the two taps on the spin button only the first uses up a spin.
  EXPECT_EQ(Wheel().SpinCount(), 2);
}

TEST_F(SpinPopupTest, AJackpotCreditedAtAPauseIsShownInFullAndNotPaidAgain) {
  OpenWeighted(Jackpot);
  Settings::SetSpinJacpotValue(84);
  Tap("FreeSpin");
  Away(5);
  EXPECT_EQ(Settings::Diamond(), 84);

  Run(4);
  // The pause had already credited the 84, so the wheel coming to rest may only show it.
  EXPECT_EQ(Settings::Diamond(), 84);
  EXPECT_EQ(Settings::ShownDiamond(), 84);
  EXPECT_EQ(TextOf("RewardPopup/Panel/Amount"), "+84");
}

TEST_F(SpinPopupTest, AJackpotIsPaidAndResetAsTheWheelStartsButShownAsItStops) {
  OpenWeighted(Jackpot);
  Settings::SetSpinJacpotValue(84);
  // The jackpot was changed behind the slot's back, so the slot is told to refresh its label.
  Named("Slot0").Get<SpinItem>()->TriggerChanged();
  ASSERT_EQ(TextOf("Slot0/Value"), "+84");
  Tap("FreeSpin");
  Run(1);
  EXPECT_EQ(Settings::Diamond(), 84);
  EXPECT_EQ(Settings::ShownDiamond(), 0);
  EXPECT_EQ(Settings::SpinJacpotValue(), 50);
  // The pot is back at 50 already, but the label keeps the amount being won until the wheel stops.
  EXPECT_EQ(TextOf("Slot0/Value"), "+84");

  Run(3);
  EXPECT_EQ(Settings::ShownDiamond(), 84);
  EXPECT_EQ(TextOf("Slot0/Value"), "+50");
  EXPECT_EQ(TextOf("RewardPopup/Panel/Amount"), "+84");
}

TEST_F(SpinPopupTest, AWheelGoneWhileItTurnsLeavesItsPrizeOnTheCounter) {
  OpenWeighted(TenDiamonds);
  Tap("FreeSpin");
  Run(1);
  The<SpinPopup>().Owner().Destroy();
  Run(4);
  EXPECT_EQ(Settings::Diamond(), 10);
  EXPECT_EQ(Settings::ShownDiamond(), 10);
}

TEST_F(SpinPopupTest, GivesNoTicketsBeforeThePlayerKnowsThemEvenWhenNothingElseHasWeight) {
  OpenWeighted(Tickets);
  // The player has never held a ticket, so the slot is passed over although it carries the only
  // weight.
  EXPECT_NE(The<SpinPopup>().FindBonus(), Tickets);
  Settings::AddTicket(1);
  EXPECT_EQ(The<SpinPopup>().FindBonus(), Tickets);
}

TEST_F(SpinPopupTest, AnExtraSpinCostsFiveDiamonds) {
  OpenWeighted(TenDiamonds);
  Settings::SetDiamond(4);
  Wheel().SpinCounter()->SetCurrentSpins(0);
  The<SpinPopup>().Spin();
  // Four diamonds do not cover the price of five, so nothing is taken.
  EXPECT_EQ(Settings::Diamond(), 4);

  Settings::SetDiamond(6);
  The<SpinPopup>().Spin();
  Run(4);
  // 6 diamonds less 5 for the spin plus the prize of 10 make 11.
  EXPECT_EQ(Settings::Diamond(), 11);
  EXPECT_EQ(Wheel().SpinCount(), 0);
}

}  // namespace
