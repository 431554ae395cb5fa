/*
 * Tints the quad through its renderer's own shader values, leaving the material alone.
 */
#include "city/props/GlowQuad.h"

#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"

void GlowQuad::Register(engine::Registry& types) {
  types.Class<GlowQuad, engine::Component>("GlowQuad")
      .Requires<engine::MeshRenderer>()
      .Field("colorDark", &GlowQuad::colorDark)
      .Field("colorLight", &GlowQuad::colorLight);
}

// Alpha 0 gives `colorDark` and 1 gives `colorLight`; the tint stays until the next call or
// ClearPropertyBlock.
void GlowQuad::Simulate(float alpha) {
  Owner().Get<engine::MeshRenderer>()->block.Set("_TintColor", engine::Lerp(colorDark, colorLight, alpha));
}

void GlowQuad::ClearPropertyBlock() { Owner().Get<engine::MeshRenderer>()->block.Clear(); }
