/*
 * Handles the two answers to the question of quitting: No just closes the popup, QuitGame ends the
 * game.
 */
#include "ui/settings/QuitGamePopup.h"

#include "city/root/City.h"
#include "core/device/Utils.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"

void QuitGamePopup::Register(engine::Registry& types) {
  types.Class<QuitGamePopup, Popup>("QuitGamePopup")
      .Method("QuitGame", &QuitGamePopup::QuitGame)
      .Method("No", &QuitGamePopup::No);
}

void QuitGamePopup::QuitGame() {
  Logger::Log<QuitGamePopup>("The player chose to leave the game");
  Dismiss(false);
  // The city must hear of the quitting before FinishActivity ends the activity.
  City::Current()->OnQuit();
  Utils::FinishActivity();
}
