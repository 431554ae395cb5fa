/*
 * Draws the camera's view into a texture on request; OnCreate has to run first, as it makes that
 * texture.
 */
#include "ui/prestige/PrestigePreviewCamera.h"

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

void PrestigePreviewCamera::Register(engine::Registry& types) {
  types.Class<PrestigePreviewCamera, engine::Component>("PrestigePreviewCamera")
      .Field("cam", &PrestigePreviewCamera::cam)
      .Field("pictureSize", &PrestigePreviewCamera::pictureSize);
}

void PrestigePreviewCamera::OnCreate() {
  picture = std::make_shared<engine::Texture>();
  picture->MakeTarget(pictureSize, true);
  // The camera gets a bare pointer, so `picture` must keep the texture alive.
  cam->target = picture.get();
  cam->SetEnabled(false);
}

void PrestigePreviewCamera::TakePlus() { cam->Render(); }
