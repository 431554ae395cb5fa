/*
 * Writes each line of the process-wide log to a rotating spdlog file, through a Listener that the
 * LogFile owns.
 */
#include "platform/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace platform {
namespace {

std::shared_ptr<spdlog::logger> OpenLogger(const std::filesystem::path& file, std::size_t maxBytes) {
  // Keeps one older file beside the current one, so the default of 1 << 20 bytes bounds the two at
  // about 2 MiB.
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, 1);
  auto logger = std::make_shared<spdlog::logger>("harrowby", std::move(sink));
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  logger->flush_on(spdlog::level::info);  // The last lines before a crash are the ones that matter.
  return logger;
}

spdlog::level::level_enum Severity(log::Level level) {
  switch (level) {
    case log::Level::Info: return spdlog::level::info;
    case log::Level::Warning: return spdlog::level::warn;
    case log::Level::Error: return spdlog::level::err;
    case log::Level::Uncaught: break;
  }
  return spdlog::level::critical;
}

}  // namespace

// The logger is declared first, so it is open before the listener hears a line and is still there
// until the listener has gone.
LogFile::LogFile(const std::filesystem::path& file, std::size_t maxBytes)
    : logger(OpenLogger(file, maxBytes)), listener([this](log::Level level, std::string_view line) {
        logger->log(Severity(level), spdlog::string_view_t(line.data(), line.size()));
      }) {}

}  // namespace platform
