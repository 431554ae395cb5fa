/*
 * Plays a randomly picked animation after each random pause, for as long as the component stays
 * enabled. Enabling starts the loop and disabling stops it; with an empty list no loop starts, so
 * the pick below has something to choose from.
 */
#include "city/props/IdleAnimator.h"

#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"

void IdleAnimator::Register(engine::Registry& types) {
  types.Class<IdleAnimator, engine::Component>("IdleAnimator")
      .Field("animator", &IdleAnimator::animator)
      .Field("interval", &IdleAnimator::interval)
      .Field("loopAnim", &IdleAnimator::loopAnim)
      .Field("anims", &IdleAnimator::anims);
}

void IdleAnimator::OnEnable() {
  if (!anims.empty()) StartRoutine(Fidget());
}

engine::Routine IdleAnimator::Fidget() {
  while (true) {
    co_await engine::Seconds(engine::random::Range(interval.x, interval.y));
    animator->CrossFade(anims[engine::random::Range(0, static_cast<int>(anims.size()))], 0.2f);
  }
}
