/*
 * Publishes the headless platform to reflection as the class `replay.Machine`, so that a script
 * can read and change it by path. The functions look the platform up anew at each call, whereas
 * the two static fields are bound to addresses taken when `Register` runs.
 */
#include "replay/Machine.h"

#include <string>

#include "engine/reflection/Registry.h"
#include "platform/Headless.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace replay {
namespace {

// Throws `std::bad_cast` when the current platform is not a `Headless`, so one has to be current
// before `Register` is called.
platform::Headless& Host() { return dynamic_cast<platform::Headless&>(platform::Current()); }

int GetInt(const std::string& key) { return Host().preferences->GetInt(key); }
void SetInt(const std::string& key, int value) { Host().preferences->SetInt(key, value); }
std::string GetString(const std::string& key) { return Host().preferences->GetString(key); }
void SetString(const std::string& key, const std::string& value) {
  Host().preferences->SetString(key, value);
}

}  // namespace

void Machine::Register(engine::Registry& types) {
  types.Class<Machine>("replay.Machine")
      .Property("UtcSeconds", [] { return Host().clock->UtcSeconds(); })
      .Property("Monotonic", [] { return Host().clock->Monotonic(); })
      .Method("Roll", [] { return Host().random->Fraction(); })
      .StaticField("Reachable", &Host().Surroundings().reachable)
      .StaticField("OpenedLinks", &Host().Surroundings().openedLinks)
      .Method("GetInt", &GetInt)
      .Method("SetInt", &SetInt)
      .Method("GetString", &GetString)
      .Method("SetString", &SetString);
}

}  // namespace replay
