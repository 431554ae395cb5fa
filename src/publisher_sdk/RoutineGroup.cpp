/*
 * Keeps a handle to each routine it starts, so that those still running can be stopped together.
 */
#include "publisher_sdk/RoutineGroup.h"

#include <utility>

#include "engine/routines/Scheduler.h"

namespace Tessaly::Sdk {

engine::RoutineHandle RoutineGroup::Start(engine::Routine routine) {
  std::erase_if(routines, [](const engine::RoutineHandle& running) { return !running; });
  return engine::scheduler::Start(
      std::move(routine), [this](engine::RoutineHandle started) { routines.push_back(std::move(started)); });
}

void RoutineGroup::StopAll() {
  // The list is emptied before the first `Stop`, so a routine started meanwhile cannot disturb the
  // loop.
  for (const engine::RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

engine::Routine PollUntil(double period, std::function<bool()> condition) {
  while (!condition()) co_await engine::RealSeconds(period);
}

}  // namespace Tessaly::Sdk
