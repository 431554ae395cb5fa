#pragma once

namespace engine {
class Value;
}

class Popup;

/// Hears each step of a popup's life, after the popup's own hook.
class IPopupListener {
public:
  virtual ~IPopupListener() = default;

  virtual void OnBeginShow(Popup& popup, const engine::Value& data, bool animated) = 0;
  virtual void OnShown(Popup& popup) = 0;
  virtual void OnBeginDismiss(Popup& popup, bool animated, float duration) = 0;
  virtual void OnDismissed(Popup& popup) = 0;
  virtual void OnPaused(Popup& popup) = 0;
  virtual void OnResumed(Popup& popup) = 0;
  virtual void OnResumedActive(Popup& popup) = 0;
};
