/*
 * Keeps server time by pairing one answer of the time server with the reading of the real-time
 * clock at that moment. `Synchronize` starts `RunSynchronization` as a routine on the `Executor`,
 * and the result lands in `state` and `stamp`, from which the getters compute. Before the first
 * synchronisation ends, `stamp` holds zeros, so server time counts from the year 1.
 */
#include "core/time/TimeController.h"

#include <exception>

#include "core/logging/Logger.h"
#include "core/scheduling/Executor.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

namespace Pellum {

void TimeController::Register(engine::Registry& types) {
  types.Enum<State>("Pellum.TimeController.State", {"None", "Synching", "Synced", "NotSynced"});
  types.Class<TimeController>("Pellum.TimeController")
      .Property("Instance", &TimeController::Instance)
      .Property("CurrentState", &TimeController::CurrentState)
      .Property("CurrentServerSeconds", &TimeController::CurrentServerSeconds)
      .Property("ServerNow", &TimeController::ServerNow);
}

TimeController& TimeController::Instance() {
  static TimeController instance;
  return instance;
}

double TimeController::CurrentLocalSeconds() const { return engine::Time::Real(); }

void TimeController::Synchronize() {
  if (state == State::Synching) return Logger::Log<TimeController>("Synching is in progress");
  Executor::Instance().StartRoutine(RunSynchronization());
}

void TimeController::OptionalSynchronize() {
  if (state != State::NotSynced) return;
  Logger::Log<TimeController>("Try to resync");
  Synchronize();
}

engine::Routine TimeController::RunSynchronization() {
  Logger::Log<TimeController>("Start Synching..");
  state = State::Synching;

  DateTime time;
  try {
    time = co_await timeServer->GetTime();
  } catch (const std::exception& error) {
    Logger::Error<TimeController>("Error {0}", error.what());
  }

  // The default `time`, left by an exception or returned on failure, lies in the year 1, so an
  // early year means that no answer came.
  state = time.Year() < 1000 ? State::NotSynced : State::Synced;
  if (!Synced()) {
    if (timeServer->IsSet()) Logger::Error<TimeController>("Cannot get server time");
    time = DateTime::UtcNow();
  }
  // Nothing is awaited between these readings, so they describe one moment; a pause here would
  // shift all later times.
  stamp = {CurrentLocalSeconds(), (time - DateTime()).TotalSeconds(), time, DateTime::Now()};
  Changed.Raise(*this);
  Logger::Log<TimeController>("Finish Synching..");
}

engine::Task<double> TimeController::Stress(int count) {
  double average = 0;
  for (int i = 0; i < count; ++i) {
    TimerLogger::Log("NTP Starts");
    co_await timeServer->GetTime();
    // Dividing each term means that a `count` of 0 gives 0, with no division by zero.
    average += TimerLogger::Log("NTP Ends") / count;
  }
  co_return average;
}

}  // namespace Pellum
