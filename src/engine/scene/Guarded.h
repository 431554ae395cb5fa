#pragma once

#include <exception>

namespace engine {

/// Logs an exception that has reached the engine.
void ReportUncaught(const std::exception& error);

/// Runs game code so that an exception ends only that call.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportUncaught(error);
  }
}

}  // namespace engine
