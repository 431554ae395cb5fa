#pragma once

#include "core/time/DateTime.h"

namespace Pellum {

/// The server's clock and ours, read at the same moment. "Local seconds" are real time since start-up, and
/// "server seconds" count from the year 1.
struct TimeStamp {
  double GetServerSeconds(double localSeconds) const {
    return localSeconds - SyncedLocalSeconds + SyncedServerSeconds;
  }
  double GetLocalSeconds(double serverSeconds) const {
    return serverSeconds - SyncedServerSeconds + SyncedLocalSeconds;
  }

  DateTime GetServerTime(double localSeconds) const {
    return SyncedServerTime.AddSeconds(localSeconds - SyncedLocalSeconds);
  }
  DateTime GetLocalTime(double serverSeconds) const {
    return SyncedLocalTime.AddSeconds(serverSeconds - SyncedServerSeconds);
  }
  DateTime GetLocalTimeFromLocalSeconds(double localSeconds) const {
    return SyncedLocalTime.AddSeconds(localSeconds - SyncedLocalSeconds);
  }
  DateTime GetServerTimeFromServerSeconds(double serverSeconds) const {
    return SyncedServerTime.AddSeconds(serverSeconds - SyncedServerSeconds);
  }

  double SyncedLocalSeconds = 0;
  double SyncedServerSeconds = 0;
  DateTime SyncedServerTime;
  DateTime SyncedLocalTime;
};

}  // namespace Pellum
