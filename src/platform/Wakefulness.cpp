#include "platform/Wakefulness.h"

#include <utility>

#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace platform {
namespace {

/// The platform's clock as it read at an earlier instant.
class StoppedClock final : public Clock {
public:
  StoppedClock(const Clock& running, std::int64_t utcMicroseconds, double monotonic)
      : running(running), utcMicroseconds(utcMicroseconds), monotonic(monotonic) {}

  std::int64_t UtcMicroseconds() const override { return utcMicroseconds; }
  int ZoneOffset(std::int64_t utcSeconds) const override { return running.ZoneOffset(utcSeconds); }
  double Monotonic() const override { return monotonic; }

private:
  const Clock& running;
  std::int64_t utcMicroseconds;
  double monotonic;
};

/// For its life the platform's clock stands at an earlier instant, so that what is done meanwhile is stamped
/// then.
class ClockHold {
public:
  ClockHold(std::int64_t utcMicroseconds, double monotonic) : running(std::move(Current().clock)) {
    Current().clock = std::make_unique<StoppedClock>(*running, utcMicroseconds, monotonic);
  }
  ~ClockHold() { Current().clock = std::move(running); }
  ClockHold(const ClockHold&) = delete;
  ClockHold& operator=(const ClockHold&) = delete;

private:
  std::unique_ptr<Clock> running;
};

}  // namespace

Wakefulness::Wakefulness(std::unique_ptr<SystemSleep> system) : system(std::move(system)) {}

bool Wakefulness::Look(bool minimised, const std::function<void(bool paused)>& setPaused) {
  const Clock& clock = *Current().clock;
  const Reading now{clock.UtcMicroseconds(), clock.Monotonic()};
  const std::optional<Reading> before = std::exchange(lastFrame, now);
  const double gap = before ? now.monotonic - before->monotonic : 0;
  const bool slept = gap > LongestFrameGap;

  bool announced = false;
  while (system) {
    const std::optional<bool> notice = system->Next();
    if (!notice) break;
    sleeping = *notice;
    announced |= *notice;
  }
  // A sleep announced before it is over once it shows, whether or not word of the waking has come yet.
  if (slept && !announced) sleeping = false;

  if (slept && !paused) {
    log::Info(fmt::format("The machine slept, or the game was stopped, for {:.0f} s", gap));
    const ClockHold asOfLastFrame(before->utcMicroseconds, before->monotonic);
    setPaused(paused = true);
  }
  if (const bool wanted = minimised || sleeping; wanted != paused) setPaused(paused = wanted);
  if (sleeping && system) system->Allow();
  return paused;
}

}  // namespace platform
