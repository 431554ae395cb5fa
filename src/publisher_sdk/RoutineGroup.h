#pragma once

#include <functional>
#include <vector>

#include "engine/routines/Routine.h"

namespace Tessaly::Sdk {

/// Runs the routines of an object that is not a component, and ends them with it. Make it the last member.
class RoutineGroup {
public:
  RoutineGroup() = default;
  RoutineGroup(const RoutineGroup&) = delete;
  RoutineGroup& operator=(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  /// Runs the first step at once.
  engine::RoutineHandle Start(engine::Routine routine);
  void StopAll();

private:
  std::vector<engine::RoutineHandle> routines;
};

/// Checks at once, then every `period` real seconds.
engine::Routine PollUntil(double period, std::function<bool()> condition);

}  // namespace Tessaly::Sdk
