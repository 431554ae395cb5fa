#pragma once

#include <functional>

#include "core/popups/Popup.h"

/// A popup whose data is what to do next.
class CallbackPopup : public Popup {
protected:
  void OnBeginShow(const engine::Value& data, bool animated) override {
    Popup::OnBeginShow(data, animated);
    const auto* action = data.Get<Callback>();
    callback = action ? *action : nullptr;
  }

  /// Only the first call after a show does anything.
  void CallBack() {
    if (const Callback action = std::exchange(callback, {})) action();
  }

private:
  Callback callback;
};
