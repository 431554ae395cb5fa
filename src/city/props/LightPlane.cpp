/*
 * Sets or clears the strength in its owner's renderer block, looking the renderer up on each call;
 * registration declares that renderer as required.
 */
#include "city/props/LightPlane.h"

#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"

void LightPlane::Register(engine::Registry& types) {
  types.Class<LightPlane, engine::Component>("LightPlane").Requires<engine::MeshRenderer>();
}

void LightPlane::DoAlpha(float alpha) { Owner().Get<engine::MeshRenderer>()->block.Set("_Strength", alpha); }

void LightPlane::ClearPropertyBlock() { Owner().Get<engine::MeshRenderer>()->block.Clear(); }
