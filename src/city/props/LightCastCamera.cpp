/*
 * Publishes the camera's world-to-texture matrix to all shaders late in each frame; while the
 * camera is off, the last matrix is left in place.
 */
#include "city/props/LightCastCamera.h"

#include "engine/reflection/Registry.h"
#include "engine/render/ShaderValues.h"

void LightCastCamera::Register(engine::Registry& types) {
  types.Class<LightCastCamera, engine::Component>("LightCastCamera").Field("cam", &LightCastCamera::cam);
}

void LightCastCamera::OnLateUpdate() {
  if (cam->IsActiveAndEnabled())
    engine::ShaderValues::Globals().Set("_LightMatrix", biasMatrix * cam->WorldToClip());
}
