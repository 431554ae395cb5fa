#pragma once

#include "engine/routines/Routine.h"

/// Runs routines. Game code starts them through Component::StartRoutine.
namespace engine::scheduler {

/// Runs the first step. `started` hears of the routine before that, so that the step can stop it.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& started);
void ResumeDue();
void ResumeEndOfFrame();

}  // namespace engine::scheduler
