/*
 * Reads time from the system for SystemClock, and computes it for VirtualClock from a movable wall
 * start and one count of elapsed time.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

std::int64_t SystemClock::UtcMicroseconds() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::ZoneOffset(std::int64_t utcSeconds) const {
  const std::time_t instant = utcSeconds;
  std::tm local{};
  // Includes daylight saving at that instant; a failed conversion counts as UTC.
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::Monotonic() const {
  // Unlike steady_clock, this one counts the time that a laptop spends asleep.
  std::timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::int64_t VirtualClock::UtcMicroseconds() const { return wallAtStart + elapsed / 1000; }

double VirtualClock::Monotonic() const { return static_cast<double>(elapsed) / 1e9; }

// A sixtieth of a second adds 16,666,667 nanoseconds, so sixty of them overshoot a second by just
// 20.
void VirtualClock::Advance(double seconds) { elapsed += std::llround(seconds * 1e9); }

void VirtualClock::ShiftWall(double seconds) { wallAtStart += std::llround(seconds * 1e6); }

void VirtualClock::SetUtcSeconds(double seconds) {
  // Takes off the time already elapsed, which UtcMicroseconds adds back: after 5 seconds, setting
  // 100 stores 95 and reads 100.
  wallAtStart = std::llround(seconds * 1e6) - elapsed / 1000;
}

}  // namespace platform
