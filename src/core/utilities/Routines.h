#pragma once

#include <functional>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

/// Small routines in game time, for a component to start or await.
namespace Routines {

using Subject = engine::Handle<engine::SceneObject>;

/// Calls `apply` each frame with the share of `duration` that has passed, and last with 1.
engine::Routine Over(float duration, std::function<void(float)> apply);
engine::Routine Delay(float seconds, std::function<void()> action);
engine::Routine Move(Subject object, engine::Vec3 to, float duration);
engine::Routine Scale(Subject object, engine::Vec3 to, float duration);
engine::Routine QuadraticBezier(Subject object, engine::Vec3 control, engine::Vec3 to, float duration);
engine::Routine Sequence(std::vector<engine::Routine> steps);

}  // namespace Routines
