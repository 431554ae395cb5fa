/*
 * Finds the scene's popup layer on demand and keeps a handle to it, searching the world again
 * whenever the handle is empty.
 */
#include "core/popups/PopupController.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"

void PopupController::Register(engine::Registry& types) {
  types.Class<PopupController, AbstractPopupController>("PopupController");
}

PopupController* PopupController::Instance() {
  static engine::Handle<PopupController> instance;
  if (!instance) instance = engine::World::Instance().Find<PopupController>();
  return instance;
}
