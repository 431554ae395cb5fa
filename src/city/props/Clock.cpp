/*
 * Turns both hands to local time on enabling and every 30 seconds after that.
 */
#include "city/props/Clock.h"

#include "engine/reflection/Registry.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

void Clock::Register(engine::Registry& types) {
  types.Class<Clock, engine::Component>("Clock")
      .Field("shortHand", &Clock::shortHand)
      .Field("longHand", &Clock::longHand);
}

engine::Routine Clock::Tick() {
  while (true) {
    const platform::Clock& clock = *platform::Current().clock;
    const std::int64_t utc = clock.UtcMicroseconds() / 1'000'000;
    // Hours into the local day, in whole minutes: 15:30 gives 15.5. The long hand then turns 180
    // degrees and the short one 465, which looks like 105.
    const float hours = static_cast<float>((utc + clock.ZoneOffset(utc)) / 60 % (24 * 60)) / 60;
    longHand->SetLocalEulerAngles({0, 0, -engine::Repeat(hours, 1) * 360});
    shortHand->SetLocalEulerAngles({0, 0, -hours / 12 * 360});
    co_await engine::Seconds(30);
  }
}
