#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/Log.h"

namespace spdlog {
class logger;
}

namespace platform {

/// Appends the log to a file for as long as it lives. A full file replaces the one kept from before it.
class LogFile {
public:
  /// Throws when the file cannot be written.
  explicit LogFile(const std::filesystem::path& file, std::size_t maxBytes = 1 << 20);

private:
  std::shared_ptr<spdlog::logger> logger;
  log::Listener listener;
};

}  // namespace platform
