/*
 * Exposes the start state, the install age and the play time to the engine's reflection; only the
 * play time has a setter.
 */
#include "analytics/hub/Analytics.h"

#include "engine/reflection/Registry.h"

void Analytics::Register(engine::Registry& types) {
  types.Class<Analytics>("Analytics")
      .Property("IsInitialized", &IsInitialized)
      .Property("Days", &Days)
      .Property("DaysSinceInstall", &DaysSinceInstall)
      .Property("HoursSinceInstall", &HoursSinceInstall)
      .Property("TimePlayedSeconds", &TimePlayedSeconds, &SetTimePlayedSeconds);
}
