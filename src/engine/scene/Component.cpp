/*
 * Moves a component through creation, enabling and disabling, and keeps handles to the routines it
 * started. Refresh compares what should be running with what is, and calls only the hooks that are
 * due.
 */
#include "engine/scene/Component.h"

#include "engine/reflection/Registry.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace engine {

void Component::Register(Registry& types) {
  types.Class<Component, Object>("engine.Component")
      .Field("enabled", &Component::enabledSelf)
      .Property("IsEnabled", &Component::IsEnabled, &Component::SetEnabled)
      .Property("Owner", &Component::Owner)
      .Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::ToString() const { return (owner ? owner->Name() : "") + " (" + GetType().name + ")"; }

void Component::SetEnabled(bool enabled) {
  enabledSelf = enabled;
  if (owner) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->IsActive()) {
    platform::log::Error("Cannot start a routine on " + ToString() + ": it is inactive");
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& each) { return !each; });
  // The handle is stored before the first step runs, so that StopAllRoutines reaches the routine
  // even from within that step.
  return scheduler::Start(std::move(routine), [this](RoutineHandle started) { routines.push_back(started); });
}

void Component::StopAllRoutines() {
  // The list is emptied first, as stopping a routine destroys its locals, whose destructors may
  // come back here.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::DestroyComponent() { World::Instance().doomed.emplace_back(this); }

void Component::Refresh() {
  if (lifeStage == Stage::New && owner->IsActive()) {
    // While this stage lasts, a nested Refresh neither creates again nor enables. A
    // SetEnabled(false) made in OnCreate is honoured by the check below.
    lifeStage = Stage::Creating;
    Guarded([this] { OnCreate(); });
    lifeStage = Stage::Created;
  }

  const bool shouldRun = lifeStage == Stage::Created && enabledSelf && owner->IsActive();
  if (shouldRun == running) return;
  // Set before the hook runs, so that a SetEnabled(false) inside OnEnable leads to OnDisable.
  running = shouldRun;
  if (running && !std::exchange(onFrameList, true)) World::Instance().arriving.emplace_back(this);
  Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
