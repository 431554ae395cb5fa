#pragma once

#include "core/popups/AbstractPopupController.h"
#include "engine/scene/World.h"

/// The layer of popups above the game's own.
// Incomplete: it has no popups.
class TopPopupController : public AbstractPopupController {
public:
  static TopPopupController* Instance() { return engine::World::Instance().Find<TopPopupController>(); }
  void ShowSpecialOfferPopup() {}
};
