/*
 * Moves two shader values of the water forward in every frame, each at its own speed per second.
 */
#include "city/shading/Water.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void Water::Register(engine::Registry& types) {
  types.Class<Water, engine::Component>("Water")
      .Field("meshRenderer", &Water::meshRenderer)
      .Field("offsetSpeed", &Water::offsetSpeed)
      .Field("boostLightSpeed", &Water::boostLightSpeed);
}

void Water::OnUpdate() {
  const auto advance = [&block = meshRenderer->block](engine::ShaderName name, float speed) {
    // The block itself stores the running value: at a speed of 35, a frame of 0.02 seconds adds
    // 0.7.
    block.Set(name, block.GetFloat(name) + engine::Time::Delta() * speed);
  };
  advance("_RunningWater", offsetSpeed);
  advance("_BoostLightPosition", boostLightSpeed);
}
