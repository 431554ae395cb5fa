#pragma once

#include "core/popups/Popup.h"

/// Asks whether to quit, and saves before it does.
class QuitGamePopup : public Popup {
public:
  static void Register(engine::Registry& types);

  void QuitGame();
  void No() { Dismiss(); }
};
