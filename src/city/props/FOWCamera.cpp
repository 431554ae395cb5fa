/*
 * Publishes a camera's render target with the area it covers, under global shader names the caller
 * picks.
 */
#include "city/props/FOWCamera.h"

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"

void FOWCamera::Register(engine::Registry& types) {
  types.Class<FOWCamera, engine::Component>("FOWCamera").Requires<engine::Camera>();
}

void FOWCamera::Publish(engine::ShaderName texture, engine::ShaderName size,
                        engine::ShaderName center) const {
  const engine::Camera& camera = *Owner().Get<engine::Camera>();
  engine::ShaderValues& globals = engine::ShaderValues::Globals();
  globals.SetTexture(texture, camera.target);
  // The orthographic size is half the view's height, so doubling it gives the full extent.
  globals.Set(size, 2 * camera.orthographicSize);
  globals.Set(center, engine::Vec4(Owner().Position(), 0));
}
