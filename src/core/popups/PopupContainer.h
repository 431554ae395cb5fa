#pragma once

#include <vector>

#include "core/popups/Popup.h"
#include "engine/scene/Component.h"

class SuperImage;

/// A stack of popups over a backdrop: the `SuperImage` on its object, faded by a `Group` if it has one.
class PopupContainer : public engine::Component, public IPopupListener {
public:
  class IListener {
  public:
    virtual ~IListener() = default;

    virtual void OnBeginShow(PopupContainer& container, Popup& popup) = 0;
    virtual void OnShown(PopupContainer& container, Popup& popup) = 0;
    virtual void OnPaused(PopupContainer& container, Popup& popup) = 0;
    virtual void OnResumed(PopupContainer& container, Popup& popup) = 0;
    virtual void OnResumedActive(PopupContainer& container, Popup& popup) = 0;
    virtual void OnBeginDismiss(PopupContainer& container, Popup& popup) = 0;
    virtual void OnDismissed(PopupContainer& container, Popup& popup) = 0;
  };

  static void Register(engine::Registry& types);

  /// A popup that `dismissCurrent` replaces leaves without the controller hearing of it.
  void Show(Popup& popup, bool animated, const engine::Value& data, bool dismissCurrent, bool pauseCurrent);
  /// Dismisses the top popup, if it allows that.
  void Pop();
  void DismissAllPopups();
  /// Dims what lies behind, or makes the backdrop clear. It takes taps either way.
  void EnableOpacity(bool opaque);

  Popup* Current() const { return popups.empty() ? nullptr : popups.back().Get(); }
  int PopupCount() const { return static_cast<int>(popups.size()); }
  /// From the bottom up.
  const std::vector<engine::Handle<Popup>>& Popups() const { return popups; }
  bool Contains(const Popup& popup) const;
  SuperImage* Image() const;
  IListener* Listener() const { return listener; }
  void SetListener(IListener* value) { listener = value; }

private:
  void OnBeginShow(Popup& popup, const engine::Value& data, bool animated) override;
  void OnShown(Popup& popup) override;
  void OnBeginDismiss(Popup& popup, bool animated, float duration) override;
  void OnDismissed(Popup& popup) override;
  void OnPaused(Popup& popup) override { Forward(&IListener::OnPaused, popup); }
  void OnResumed(Popup& popup) override { Forward(&IListener::OnResumed, popup); }
  void OnResumedActive(Popup& popup) override { Forward(&IListener::OnResumedActive, popup); }

  void Forward(void (IListener::*hear)(PopupContainer&, Popup&), Popup& popup);
  void Remove(Popup& popup);
  void EnableBackdrop(bool enabled);
  void ClearCutOut();

  std::vector<engine::Handle<Popup>> popups;
  engine::Handle<IListener> listener;
};
