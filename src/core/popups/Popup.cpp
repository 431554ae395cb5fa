#include "core/popups/Popup.h"

#include <utility>

#include "core/binding/DataBinder.h"
#include "core/popups/AbstractPopupController.h"
#include "core/scheduling/Extensions.h"
#include "core/sound/SoundManager.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Guarded.h"
#include "engine/tween/Tween.h"

void Popup::Register(engine::Registry& types) {
  types.Class<Popup, engine::Component>("Popup")
      .Field("dismissByBackey", &Popup::dismissByBackey)
      .Field("dismissable", &Popup::dismissable)
      .Field("isTopFrame", &Popup::isTopFrame)
      .Field("duration", &Popup::duration)
      .Field("ease", &Popup::ease)
      .Method("SimpleShow", &Popup::SimpleShow)
      .Method("Dismiss", [](Popup& popup) { popup.Dismiss(); })
      .Method("OnCloseButtonClicked", &Popup::OnCloseButtonClicked);
}

void Popup::Show(const engine::Value& data, bool animated) {
  Enter(Stage::Shown);
  Owner().SetLocalScale(engine::Vec3(animated ? 0 : 1));
  {
    const DataBinder::Postponement untilItHasItsData;
    Owner().SetActive(true);
    engine::Guarded([&] { OnBeginShow(data, animated); });
  }
  if (listener) listener->OnBeginShow(*this, data, animated);
  if (stage == Stage::Dismissed) return;

  const Callback shown = [this] {
    if (stage != Stage::Dismissed) Notify(&Popup::OnShown, &IPopupListener::OnShown);
  };
  Extensions::WaitForNextFrame(*this, animated ? [this, shown] { AnimateShow(duration, shown); } : shown);
}

void Popup::Pause(bool animated) {
  if (IsDismissing()) return;
  Enter(Stage::Paused);
  Hide(animated, 0, [this] { Notify(&Popup::OnPaused, &IPopupListener::OnPaused); });
}

void Popup::Resume(bool animated) {
  if (IsDismissing()) return;
  if (stage != Stage::Shown) Enter(Stage::Shown);
  if (Owner().ActiveSelf()) return Notify(&Popup::OnResumedActive, &IPopupListener::OnResumedActive);

  Owner().SetActive(true);
  const Callback resumed = WhileInStage([this] { Notify(&Popup::OnResumed, &IPopupListener::OnResumed); });
  if (animated) return AnimateResume(duration, resumed);
  resumed();
}

void Popup::Dismiss(bool animated, float delay) {
  // One that was never shown, or has gone, has nothing to dismiss and hears nothing of it.
  const bool closed = stage == Stage::New || stage == Stage::Dismissed;
  if (IsDismissing() || (closed && !Owner().ActiveSelf())) {
    // Switching the object off ends its wait, which would leave it on the stack for good.
    if (!Owner().IsActive()) CompleteDismiss();
    return;
  }

  Enter(Stage::Dismissing);
  engine::Guarded([&] { OnBeginDismiss(animated, delay); });
  if (listener) listener->OnBeginDismiss(*this, animated, delay);
  if (IsDismissing()) Hide(animated, delay, [this] { NotifyDismissed(); });
}

void Popup::CompleteDismiss() {
  if (IsDismissing()) Hide(false, 0, [this] { NotifyDismissed(); });
}

void Popup::SimpleShow() {
  if (auto* controller = Owner().GetInParents<AbstractPopupController>())
    controller->Show(*this, true, {}, true, true);
}

void Popup::OnBeginShow(const engine::Value&, bool) { SoundManager::Instance().PlayPopupSound(); }

void Popup::AnimateShow(float seconds, Callback callback) {
  engine::Tween::Complete(this);
  Owner().SetLocalScale(engine::Vec3(0));
  engine::Tween(this).Scale(1, seconds).Eased(ease).Unscaled().OnComplete(std::move(callback));
}

void Popup::AnimateResume(float, Callback callback) {
  Owner().SetLocalScale(engine::Vec3(1));
  Extensions::WaitForNextFrame(*this, std::move(callback));
}

void Popup::AnimateDismiss(float seconds, Callback callback) {
  Extensions::Delay(*this, seconds, std::move(callback), true);
}

void Popup::Notify(void (Popup::*hook)(), void (IPopupListener::*hear)(Popup&)) {
  // The container must hear of it whatever the hook does, or the popup would block the game.
  engine::Guarded([&] { (this->*hook)(); });
  if (listener) (listener.Get()->*hear)(*this);
}

void Popup::NotifyDismissed() {
  Enter(Stage::Dismissed);
  Notify(&Popup::OnDismissed, &IPopupListener::OnDismissed);
}

void Popup::Enter(Stage next) {
  stage = next;
  ++stageChanges;
}

Popup::Callback Popup::WhileInStage(Callback action) {
  return [this, changes = stageChanges, action = std::move(action)] {
    if (changes == stageChanges) action();
  };
}

void Popup::Hide(bool animated, float delay, Callback notify) {
  if (!animated || !Owner().IsActive()) {
    Owner().SetActive(false);
    return notify();
  }
  AnimateDismiss(delay, WhileInStage([this, notify = std::move(notify)] {
                   notify();
                   // Whoever heard may have shown it again.
                   if (stage == Stage::Paused || stage == Stage::Dismissed) Owner().SetActive(false);
                 }));
}
