/*
 * Builds each line in two steps, first the caller's message from its own arguments, then the
 * prefix with the method name around it, and hands it to the platform log.
 */
#pragma once

#include "engine/format/Format.h"
#include "platform/Log.h"

/// The lines that the ad facade writes.
namespace MediationLog {

void Log(std::string_view method, std::string_view format = {}, const auto&... args) {
  platform::log::Info(
      engine::Format("<color=green>Mediation.{0}</color>: {1}", method, engine::Format(format, args...)));
}

void Error(std::string_view method, std::string_view format, const auto&... args) {
  platform::log::Error(engine::Format("Mediation.{0}: {1}", method, engine::Format(format, args...)));
}

}  // namespace MediationLog
