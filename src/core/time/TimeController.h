#pragma once

#include <memory>

#include "core/time/NtpTimeServer.h"
#include "core/time/TimeStamp.h"
#include "engine/scene/Event.h"

namespace Pellum {

/// Server time: asked for once, then carried on by real time, so that setting the device clock does not move
/// it. While the server cannot be had, the device's UTC clock stands in.
class TimeController {
public:
  enum class State { None, Synching, Synced, NotSynced };

  static void Register(engine::Registry& types);
  static TimeController& Instance();

  void Synchronize();
  /// Tries again if the last attempt failed.
  void OptionalSynchronize();

  State CurrentState() const { return state; }
  bool Synced() const { return state == State::Synced; }
  const Pellum::TimeStamp& TimeStamp() const { return stamp; }

  /// Real time since start-up.
  double CurrentLocalSeconds() const;
  double CurrentServerSeconds() const { return stamp.GetServerSeconds(CurrentLocalSeconds()); }
  DateTime ServerNow() const { return GetServerTime(CurrentLocalSeconds()); }
  /// The device's local time at the synchronisation, moved on by the real time since.
  DateTime Now() const { return GetLocalTimeFromLocalSeconds(CurrentLocalSeconds()); }

  DateTime GetServerTime(double localSeconds) const { return stamp.GetServerTime(localSeconds); }
  DateTime GetLocalTime(double serverSeconds) const { return stamp.GetLocalTime(serverSeconds); }
  DateTime GetLocalTimeFromLocalSeconds(double seconds) const {
    return stamp.GetLocalTimeFromLocalSeconds(seconds);
  }
  DateTime GetServerTimeFromServerSeconds(double seconds) const {
    return stamp.GetServerTimeFromServerSeconds(seconds);
  }

  /// Asks the server `count` times in a row; gives the average duration that `TimerLogger` reports.
  engine::Task<double> Stress(int count);

  engine::Event<TimeController&> Changed;

private:
  engine::Routine RunSynchronization();

  std::unique_ptr<ITimeServer> timeServer = std::make_unique<NtpTimeServer>();
  State state = State::None;
  Pellum::TimeStamp stamp;
};

}  // namespace Pellum
