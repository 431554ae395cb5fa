/*
 * Turns the half-second ticks of Worker into a slower beat by comparing the monotonic clock with
 * nextBeat.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "publisher_sdk/Timestamps.h"
#include "publisher_sdk/sending/Worker.h"

namespace Tessaly::Sdk::Network {

/// Runs an action at its first tick, and then once every interval.
class HeartbeatWorker final : public Worker {
public:
  HeartbeatWorker(double intervalSeconds, std::function<void()> heartbeatAction)
      : interval(intervalSeconds), action(std::move(heartbeatAction)) {
    if (!action) throw std::invalid_argument("heartbeatAction");
  }

private:
  void Tick() override {
    if (MonotonicSeconds() < nextBeat) return;
    action();
    // Set after the action, so a throwing action is tried again at the next tick, and the interval
    // runs from its end.
    nextBeat = MonotonicSeconds() + interval;
  }

  double interval;
  std::function<void()> action;
  double nextBeat = MonotonicSeconds();
};

}  // namespace Tessaly::Sdk::Network
