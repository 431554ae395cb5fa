/*
 * A tap plays the opening animation and, after `delay` seconds, closes the popup and hands out a
 * wheel prize through RewardPopup. The `opening` handle ties the steps together: it bars a second
 * tap while the delay runs, and a dismissal stops it. The event's view is notified once the popup
 * is gone.
 */
#include "ui/seasons/ChristmasPopup.h"

#include "core/logging/Logger.h"
#include "core/scheduling/Extensions.h"
#include "core/sound/SoundManager.h"
#include "economy/seasons/EventViews.h"
#include "economy/wheel/SpinItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Group.h"
#include "ui/rewards/RewardPopup.h"

void ChristmasPopup::Register(engine::Registry& types) {
  types.Class<ChristmasPopup, Popup>("ChristmasPopup")
      .Field("eventView", &ChristmasPopup::eventView)
      .Field("presentAnimator", &ChristmasPopup::presentAnimator)
      .Field("presentGroup", &ChristmasPopup::presentGroup)
      .Field("fx", &ChristmasPopup::fx)
      .Field("delay", &ChristmasPopup::delay)
      .Method("ConsumePresent", &ChristmasPopup::ConsumePresent)
      .Method("TestOpen", &ChristmasPopup::TestOpen);
}

void ChristmasPopup::ConsumePresent() {
  if (opening || IsDismissing()) return;
  TestOpen();
  opening = Extensions::Delay(*this, delay, [this] { DoConsumePresent(); });
}

void ChristmasPopup::TestOpen() { presentAnimator->CrossFadeSeconds("noel_present_open", 0.1f); }

void ChristmasPopup::OnBeginShow(const engine::Value&, bool) {
  fx->SetActive(true);
  // A fade left over from the last dismissal would go on pulling the alpha down to 0 after the
  // next line resets it.
  engine::Tween::Kill(*presentGroup);
  presentGroup->SetAlpha(1);
  RaiseChanged();
  eventView->TriggerChanged(-1);
}

void ChristmasPopup::OnBeginDismiss(bool animated, float) {
  // Closing the popup during the delay calls off the prize; the present is not consumed and stays
  // pending.
  opening.Stop();
  fx->SetActive(false);
  if (animated) engine::Tween(*presentGroup).Fade(*presentGroup, 0, DismissDuration);
}

void ChristmasPopup::OnDismissed() { eventView->DoNotify(); }

void ChristmasPopup::DoConsumePresent() {
  Dismiss(false);
  Pellum::Events::ChristmasEvent& christmas = *eventView->Event();
  // The popup is already closing at this point, so without a pending present it just goes away,
  // with an error in the log and no prize.
  if (!christmas.HasPendingPresent()) return Logger::Error<ChristmasPopup>("No Pending Present");

  SoundManager::Instance().PlaySpinFinishSound();
  // The prize is a clone made with a factor of 2, and that same object supplies both the popup's
  // text and the payout, so the two agree.
  const auto prize = SpinItemManager::Instance().WeightedRandom().Clone(2);
  RewardPopup::Show(prize->bonusIcon, prize->BonusValue());
  prize->Bonus();
  // Comes last, so the present is used up only after its prize has been given.
  christmas.ConsumePresent();
}
