/*
 * Turns callbacks into coroutines that run on one shared component. Local coroutines supply the
 * repeating and progress loops, while one-shot waits go to Extensions with this component as their
 * host. Callbacks are moved into the coroutines' by-value parameters, so they live as long as the
 * routine that calls them. The shared component is found through a file-wide handle, which
 * OnCreate fills.
 */
#include "core/scheduling/Executor.h"

#include <utility>

#include "core/scheduling/Extensions.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

namespace {

using Action = Executor::Action;

engine::Handle<Executor> instance;

engine::Wait Wait(float seconds, bool realtime) {
  return realtime ? engine::RealSeconds(seconds) : engine::Seconds(seconds);
}

// Parameters are taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait. The loop has no end of its own, so it runs until
// the routine is stopped.
engine::Routine RepeatForever(Action func, float period, bool realtime) {
  while (true) {
    func();
    co_await Wait(period, realtime);
  }
}

engine::Routine RepeatFor(Action func, bool realtime, float period, float duration, Action onComplete) {
  // Counts nominal periods, not measured time. With a period of 1 and a duration of 3, func runs
  // at 0, 1, 2 and 3, and onComplete follows one period after the last call. The period must be
  // positive for the sum to get past the duration.
  for (float elapsed = 0; elapsed <= duration; elapsed += period) {
    func();
    co_await Wait(period, realtime);
  }
  if (onComplete) onComplete();
}

// Waits before the first call, unlike RepeatForever. The second wait then moves the call to the
// end of the frame in which the delay ran out.
engine::Routine RepeatLate(float delay, Action func) {
  while (true) {
    co_await engine::Seconds(delay);
    co_await engine::EndOfFrame();
    func();
  }
}

engine::Routine Progress(std::function<void(float)> func, float duration, bool realtime, Action onComplete) {
  float elapsed = 0;
  while (elapsed <= duration) {
    // A duration of 0 would divide by zero, so func gets 1 instead. With a duration of 1 and
    // frames of 0.4, func gets 0, 0.4 and 0.8; at 1.2 the loop ends and onComplete runs.
    func(duration > 0 ? elapsed / duration : 1);
    co_await engine::NextFrame();
    elapsed += realtime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
  }
  if (onComplete) onComplete();
}

}  // namespace

void Executor::Register(engine::Registry& types) { types.Class<Executor, engine::Component>("Executor"); }

// Relies on Add running OnCreate before it returns, since that is what fills the handle
// dereferenced at the end.
Executor& Executor::Instance() {
  if (!instance) {
    engine::SceneObject& host = engine::SceneObject::Create("Executor");
    host.KeepAcrossScenes();
    host.Add<Executor>();
  }
  return *instance;
}

void Executor::OnCreate() {
  if (!instance) instance = this;
}

engine::RoutineHandle Executor::Delay(float delay, Action callback, bool realtime) {
  return Extensions::Delay(*this, delay, std::move(callback), realtime);
}

engine::RoutineHandle Executor::ScheduleRepeat(std::function<void(float)> func, float period, bool realtime) {
  // The lambda binds the period so that func fits the argument-free Action of RepeatForever. What
  // func receives is the nominal period, not the time that really passed.
  return StartRoutine(RepeatForever([func = std::move(func), period] { func(period); }, period, realtime));
}

engine::RoutineHandle Executor::ScheduleRepeat(Action func, bool realtime, float period, float duration,
                                               Action onComplete) {
  return StartRoutine(RepeatFor(std::move(func), realtime, period, duration, std::move(onComplete)));
}

engine::RoutineHandle Executor::Run(std::function<void(float)> func, float duration, bool realtime,
                                    Action onComplete) {
  return StartRoutine(Progress(std::move(func), duration, realtime, std::move(onComplete)));
}

engine::RoutineHandle Executor::RunUpdate(Action func, float delay) {
  return StartRoutine(RepeatForever(std::move(func), delay, false));
}

engine::RoutineHandle Executor::RunLateUpdate(float delay, Action func) {
  return StartRoutine(RepeatLate(delay, std::move(func)));
}

engine::RoutineHandle Executor::ExecuteOnEndFrame(Action func) {
  return Extensions::WaitForEndOfFrame(*this, std::move(func));
}

engine::RoutineHandle Executor::WaitUntil(std::function<bool()> condition, Action callback) {
  return Extensions::WaitUntil(*this, std::move(condition), std::move(callback));
}
