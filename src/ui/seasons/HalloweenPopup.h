#pragma once

#include "core/popups/Popup.h"

/// Announces Halloween. Its first closing shows the player a scary bulb.
class HalloweenPopup final : public Popup {
public:
  static void Register(engine::Registry& types);

private:
  void OnDismissed() override;
  static void FocusDracula();
};
