/*
 * Runs Tick from a routine that pauses half a second after each call and survives a throwing tick
 * by logging the error.
 */
#include "publisher_sdk/sending/Worker.h"

#include <exception>
#include <utility>

#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk::Network {

void Worker::Start() {
  // A second loop would double the ticks, so later calls do nothing.
  if (!std::exchange(started, true)) routines.Start(Loop());
}

engine::Routine Worker::Loop() {
  constexpr double TickSeconds = 0.5;
  while (true) {
    try {
      Tick();
    } catch (const std::exception& error) {
      Logger::LogError(error.what());
    }
    co_await engine::RealSeconds(TickSeconds);
  }
}

}  // namespace Tessaly::Sdk::Network
