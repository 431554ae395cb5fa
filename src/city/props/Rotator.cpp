/*
 * Turns its owner on every update by rotary times speed times 100 a second, scaled by frame time.
 */
#include "city/props/Rotator.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void Rotator::Register(engine::Registry& types) {
  types.Class<Rotator, engine::Component>("Rotator")
      .Field("speed", &Rotator::speed)
      .Field("rotary", &Rotator::rotary);
}

void Rotator::OnUpdate() { Owner().Rotate(rotary * speed * engine::Time::Delta() * 100.0f); }
