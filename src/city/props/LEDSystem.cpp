/*
 * Tints a row of lamps and, once lit, shifts the colours along it at a fixed interval. Brightness
 * and colour are separate shader values, so Simulate can dim the lamps without disturbing the
 * chase.
 */
#include "city/props/LEDSystem.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void LEDSystem::Register(engine::Registry& types) {
  types.Class<LEDSystem, AbstractLitedBehavior>("LEDSystem")
      .Field("leds", &LEDSystem::leds)
      .Field("colors", &LEDSystem::colors)
      .Field("sameTimeLedCount", &LEDSystem::sameTimeLedCount)
      .Field("ledInterval", &LEDSystem::ledInterval);
}

void LEDSystem::OnCreate() {
  for (const auto& led : leds) led->block.Set("_TintColor", colors.at(0));
}

void LEDSystem::Simulate(float alpha) {
  for (const auto& led : leds) led->block.Set("_Strength", alpha);
}

engine::Routine LEDSystem::Chase() {
  Simulate(1);
  float waited = 0;
  // An empty palette ends the loop at once, which also keeps the modulo below from dividing by
  // zero.
  for (std::size_t step = 0; !colors.empty();) {
    if (waited < ledInterval) {
      waited += engine::Time::Delta();
    } else {
      for (std::size_t i = 0; i < leds.size(); ++i) {
        // With two neighbours per colour, lamps 0 and 1 show colour 0 and lamps 2 and 3 colour 1;
        // a step later each pair takes the next colour.
        leds[i]->block.Set("_TintColor", colors[(step + i / std::max(sameTimeLedCount, 1)) % colors.size()]);
      }
      waited = 0;
      ++step;
    }
    co_await engine::NextFrame();
  }
}
