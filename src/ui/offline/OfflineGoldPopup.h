#pragma once

#include "core/popups/Popup.h"
#include "economy/cities/OfflineOffer.h"

/// Hands over what the city earned while the player was away.
// Incomplete: it shows nothing, and is not registered.
class OfflineGoldPopup : public Popup {
public:
  using Data = OfflineOffer;

  void AddBonus(const Data& /*more*/) {}
};
