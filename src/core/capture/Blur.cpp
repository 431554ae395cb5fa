/*
 * Passes blur settings to shaders, for one sprite or for a whole camera. The sprite's values are
 * copied once on enabling, whereas the camera's amount is animated and decides which finish
 * material the camera uses.
 */
#include "core/capture/Blur.h"

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

void Blur::Register(engine::Registry& types) {
  types.Class<Blur, engine::Component>("Blur")
      .Requires<engine::MeshRenderer>()
      .Field("color", &Blur::color)
      .Field("width", &Blur::width)
      .Field("strength", &Blur::strength);
}

void Blur::OnEnable() {
  // The values go into this renderer's own block. A field changed later has no effect until the
  // component is enabled again.
  engine::ShaderValues& block = Owner().Get<engine::MeshRenderer>()->block;
  block.Set("_Color", color);
  block.Set("_Width", width);
  block.Set("_Strength", strength);
}

void CameraBlur::Register(engine::Registry& types) {
  types.Class<CameraBlur, engine::Component>("CameraBlur")
      .Requires<engine::Camera>()
      .Method("Enable", &CameraBlur::Enable)
      .Method("Disable", &CameraBlur::Disable);
}

// Remembers the camera's own finish before a fade replaces it, so that FadeTo can put it back.
void CameraBlur::OnCreate() { sharp = Owner().Get<engine::Camera>()->finish; }

void CameraBlur::Enable(float duration) { FadeTo(1, duration); }

void CameraBlur::Disable(float duration) { FadeTo(0, duration); }

void CameraBlur::FadeTo(float target, float duration) {
  // Ends a fade still running, which would otherwise go on writing the same amount. The new one
  // starts from the amount reached: Disable halfway through Enable fades from about 0.5 to 0.
  engine::Tween::Kill(this);
  engine::Tween(this).Value(amount, target, duration, [this](float value) {
    auto& blurred = engine::Assets::Load<engine::Material>("blurred_finish");
    blurred.values.Set("_Blur", amount = value);
    // At exactly 0 the original finish returns, so an unblurred camera does not go through the
    // blur material.
    Owner().Get<engine::Camera>()->finish = amount > 0 ? &blurred : sharp.Get();
  });
}
