#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The host of routines that outlive scenes or belong to no scene object. Times are in seconds: of real time
/// with `realtime`, else of game time. Whoever may be gone sooner must stop the routine or hold a handle.
class Executor : public engine::Component {
public:
  using Action = std::function<void()>;

  static void Register(engine::Registry& types);
  /// The first one created, which is the start-up object's; without one, it is made on demand.
  static Executor& Instance();

  /// Never calls back within the same frame.
  engine::RoutineHandle Delay(float delay, Action callback, bool realtime = false);
  /// Calls `func(period)` at once, and again after every period.
  engine::RoutineHandle ScheduleRepeat(std::function<void(float)> func, float period, bool realtime = false);
  /// Calls `func` every period until the periods add up to more than `duration`.
  engine::RoutineHandle ScheduleRepeat(Action func, bool realtime, float period, float duration,
                                       Action onComplete);
  /// Calls `func` every frame with the share of `duration` that has passed.
  engine::RoutineHandle Run(std::function<void(float)> func, float duration, bool realtime,
                            Action onComplete);
  engine::RoutineHandle RunUpdate(Action func, float delay);
  /// After every `delay`, at the end of the frame.
  engine::RoutineHandle RunLateUpdate(float delay, Action func);
  engine::RoutineHandle ExecuteOnEndFrame(Action func);
  engine::RoutineHandle WaitUntil(std::function<bool()> condition, Action callback);

private:
  void OnCreate() override;
};
