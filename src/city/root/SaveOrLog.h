#pragma once

#include <exception>

#include "core/logging/Logger.h"

/// Runs a step that ends by writing a file. A full disk must not leave the game frozen halfway through a
/// prestige or a journey: what could not be written stays in memory for the next save.
template <class Step>
void SaveOrLog(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Logger::Error("City", "Could not save: {0}", error.what());
  }
}
