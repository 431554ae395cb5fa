#pragma once

namespace engine {
class Registry;
}

namespace replay {

/// Shows scripts the platform that the game runs on, as the class `Machine`: its clocks, its chance, its
/// desktop and the preferences.
struct Machine {
  static void Register(engine::Registry& types);
};

}  // namespace replay
