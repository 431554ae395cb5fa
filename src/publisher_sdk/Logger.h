#pragma once

#include <string>

#include "platform/Log.h"

namespace Tessaly::Sdk {

/// Writes to the log under the SDK's prefix.
struct Logger {
  static void LogVerbose(const std::string& text) { platform::log::Info(Prefix + text); }
  static void LogWarning(const std::string& text) { platform::log::Warning(Prefix + text); }
  static void LogError(const std::string& text) { platform::log::Error(Prefix + text); }

private:
  static constexpr const char* Prefix = "[TessalySDK] ";
};

}  // namespace Tessaly::Sdk
