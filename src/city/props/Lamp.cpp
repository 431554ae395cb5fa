/*
 * Drives the shadow, light and light mask of one lamp from a single strength, each scaled by its
 * own full value. The lamp starts dark, and Animate switches it on after a delay.
 */
#include "city/props/Lamp.h"

#include <cmath>

#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"

void Lamp::Register(engine::Registry& types) {
  types.Class<Lamp, engine::Component>("Lamp")
      .Field("shadow", &Lamp::shadow)
      .Field("light", &Lamp::light)
      .Field("lightMask", &Lamp::lightMask)
      .Field("shadowValue", &Lamp::shadowValue)
      .Field("lightValue", &Lamp::lightValue)
      .Field("lightMaskValue", &Lamp::lightMaskValue)
      .Field("delay", &Lamp::delay)
      .Field("animDuration", &Lamp::animDuration)
      .Method("Animate", &Lamp::Animate);
}

void Lamp::Animate() {
  // Rounding turns the smooth tween into a switch: a value of 0.4 still gives 0, while 0.6 gives
  // 1, so the lamp snaps on partway through animDuration.
  engine::Tween(this).Wait(delay).Value(0, 1, animDuration,
                                        [this](float value) { Apply(std::round(value)); });
}

void Lamp::Apply(float strength) {
  strength = engine::Clamp01(strength);
  shadow->block.Set("_Strength", strength * shadowValue);
  light->block.Set("_Strength", strength * lightValue);
  lightMask->block.Set("_Strength", strength * lightMaskValue);
}
