/*
 * Shows the outline mesh only while a sweep runs, sliding its texture through the renderer's own
 * shader values.
 */
#include "city/props/BuildingOutline.h"

#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"

void BuildingOutline::Register(engine::Registry& types) {
  types.Class<BuildingOutline, engine::Component>("BuildingOutline")
      .Field("meshRenderer", &BuildingOutline::meshRenderer)
      .Field("yOffset", &BuildingOutline::yOffset)
      .Field("duration", &BuildingOutline::duration)
      .Method("Animate", &BuildingOutline::Animate)
      .Method("ResetMpb", &BuildingOutline::ResetMpb);
}

void BuildingOutline::Animate() {
  // A repeated call restarts the sweep; otherwise the older tween's completion would hide the mesh
  // midway.
  engine::Tween::Kill(this);
  meshRenderer->SetEnabled(true);
  // The last component is the vertical texture offset, which runs from `yOffset` to 0.
  engine::Tween(this)
      .Value(yOffset, 0, duration,
             [this](float offset) { meshRenderer->block.Set("_MainTex_ST", engine::Vec4(1, 1, 0, offset)); })
      .OnComplete([this] { meshRenderer->SetEnabled(false); });
}
