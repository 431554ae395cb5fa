/*
 * Finds the launch scene's popup layer and shows its two popups, passing each the function to call
 * as its data.
 */
#include "core/launch/GdprCanvas.h"

#include "core/launch/GdprPopup.h"
#include "core/launch/UpdatePopup.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"

void GdprCanvas::Register(engine::Registry& types) {
  types.Class<GdprCanvas, AbstractPopupController>("GdprCanvas");
}

GdprCanvas& GdprCanvas::Instance() { return *engine::Handle(engine::World::Instance().Find<GdprCanvas>()); }

void GdprCanvas::ShowGdprPopup(std::function<void(bool)> callback) {
  // `GdprPopup` looks for exactly this function type in its data. With another type it would find
  // no callback, and the launch would go on waiting.
  Show<GdprPopup>(true, std::move(callback));
}

void GdprCanvas::ShowUpdatePopup(std::function<void()> callback) {
  Show<UpdatePopup>(true, std::move(callback));
}
