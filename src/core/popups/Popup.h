#pragma once

#include <functional>

#include "core/popups/IPopupListener.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

/// A screen on a `PopupContainer`'s stack. Subclasses fill in the hooks; a controller shows them by type.
class Popup : public engine::Component {
public:
  using Callback = std::function<void()>;
  static constexpr float DismissDuration = 0.2f;

  static void Register(engine::Registry& types);

  /// Its bindings are first read after `OnBeginShow`, so they can count on the data.
  void Show(const engine::Value& data, bool animated);
  /// Hides it under another popup. A popup that is on its way out is neither paused nor resumed.
  void Pause(bool animated);
  void Resume(bool animated);
  /// A repeat is ignored.
  void Dismiss(bool animated = true, float delay = DismissDuration);
  /// Cuts short the wait of a dismissal, if one is under way.
  void CompleteDismiss();
  /// Asks the controller above it to show it, in place of the current popup.
  void SimpleShow();

  bool Dismissable() const { return dismissable; }
  bool IsTopFrame() const { return isTopFrame; }
  bool DismissByBackey() const { return dismissByBackey; }
  bool IsDismissing() const { return stage == Stage::Dismissing; }
  /// A copy, made because the popup was already on the stack. It is destroyed when dismissed.
  bool IsInstance() const { return isInstance; }
  void SetIsInstance(bool value) { isInstance = value; }
  IPopupListener* Listener() const { return listener; }
  void SetListener(IPopupListener* value) { listener = value; }

  /// After a controller has made it from its template, while it is still inactive.
  virtual void OnInstantiate() {}
  virtual void OnCloseButtonClicked() { Dismiss(); }
  virtual void OnCloseByBackPhysics() { Dismiss(); }

protected:
  /// Plays the popup sound.
  virtual void OnBeginShow(const engine::Value& data, bool animated);
  virtual void OnShown() {}
  virtual void OnPaused() {}
  virtual void OnResumed() {}
  /// In place of `OnResumed`, when it had not been hidden.
  virtual void OnResumedActive() {}
  virtual void OnBeginDismiss(bool /*animated*/, float /*duration*/) {}
  virtual void OnDismissed() {}

  virtual void AnimateShow(float seconds, Callback callback);
  virtual void AnimateResume(float seconds, Callback callback);
  /// For pauses too. The callback hides the popup.
  virtual void AnimateDismiss(float seconds, Callback callback);

  bool dismissByBackey = false;
  bool dismissable = true;  ///< Another popup may take its place.
  bool isTopFrame = false;  ///< Nothing may be shown over it.
  float duration = 0.25f;
  engine::Ease ease = engine::Ease::OutBack;

private:
  enum class Stage { New, Shown, Paused, Dismissing, Dismissed };

  void Notify(void (Popup::*hook)(), void (IPopupListener::*hear)(Popup&));
  void NotifyDismissed();
  /// Enters `next`, which cancels whatever the last stage was still waiting for.
  void Enter(Stage next);
  /// Runs `action` unless the stage has changed in the meantime.
  Callback WhileInStage(Callback action);
  void Hide(bool animated, float delay, Callback notify);

  engine::Handle<IPopupListener> listener;
  Stage stage = Stage::New;
  int stageChanges = 0;
  bool isInstance = false;
};
