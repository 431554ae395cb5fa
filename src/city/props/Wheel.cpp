/*
 * Turns the wheel about the forward axis every frame, at a pace independent of frame rate.
 */
#include "city/props/Wheel.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void Wheel::Register(engine::Registry& types) {
  types.Class<Wheel, AbstractLitedBehavior>("Wheel")
      .Field("speed", &Wheel::speed)
      .Field("wheel", &Wheel::wheel)
      .Field("cabins", &Wheel::cabins);
}

engine::Routine Wheel::Turn() {
  while (true) {
    wheel->Rotate(engine::Forward * speed * engine::Time::Delta());
    // Comes after the wheel's turn, so that the cabins end the frame upright.
    for (const auto& cabin : cabins) cabin->SetRotation(engine::NoRotation);
    co_await engine::NextFrame();
  }
}
