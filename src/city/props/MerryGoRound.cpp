/*
 * Turns one part of the carousel about the up axis every frame, scaled by frame time so that the
 * pace does not depend on frame rate.
 */
#include "city/props/MerryGoRound.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void MerryGoRound::Register(engine::Registry& types) {
  types.Class<MerryGoRound, AbstractLitedBehavior>("MerryGoRound")
      .Field("speed", &MerryGoRound::speed)
      .Field("merry_pistol", &MerryGoRound::merry_pistol);
}

engine::Routine MerryGoRound::Turn() {
  while (true) {
    merry_pistol->Rotate(engine::Up * speed * engine::Time::Delta());
    co_await engine::NextFrame();
  }
}
