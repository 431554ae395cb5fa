#pragma once

#include <string>

#include "core/popups/AbstractPopupController.h"
#include "engine/scene/World.h"

/// The layer of the game's screens.
// Incomplete: it has no shortcuts and no rules of its own, and is not registered.
class GamePopupController : public AbstractPopupController {
public:
  static GamePopupController* Instance() { return engine::World::Instance().Find<GamePopupController>(); }

  void ShowNotice(const std::string& /*description*/) {}
};
