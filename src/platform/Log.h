#pragma once

#include <functional>
#include <string_view>

/// The process-wide log. Any thread may write to it, and writing never throws.
namespace platform::log {

enum class Level {
  Info,
  Warning,
  Error,
  Uncaught,  ///< An exception that nobody handled; fails a test or a replay.
};

void Write(Level level, std::string_view line) noexcept;

inline void Info(std::string_view line) noexcept { Write(Level::Info, line); }
inline void Warning(std::string_view line) noexcept { Write(Level::Warning, line); }
inline void Error(std::string_view line) noexcept { Write(Level::Error, line); }

/// Hears every line for as long as it lives.
class Listener {
public:
  explicit Listener(std::function<void(Level, std::string_view)> hear);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

private:
  friend void Write(Level level, std::string_view line) noexcept;
  std::function<void(Level, std::string_view)> hear;
};

}  // namespace platform::log
