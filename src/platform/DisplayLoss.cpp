#include "platform/DisplayLoss.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include <X11/Xlib.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace {

/// Long enough for any save; a driver that hangs on its dead connection must not keep the process.
constexpr unsigned Watchdog = 10;

std::function<void()>& Words() {
  static auto* words = new std::function<void()>;  // Xlib may call in as statics go.
  return *words;
}

[[noreturn]] void End(const std::string& why) {
  static bool ending = false;
  if (std::exchange(ending, true)) {
    // The last words themselves touched the display. They run on this thread, outside the log, so it can
    // write.
    platform::log::Error(fmt::format("{} while saving: closing before the save was done", why));
    std::_Exit(1);
  }
  // Before the game has begun, or once it has been put away, there is nothing to save.
  platform::log::Warning(fmt::format("{}: {}", why, Words() ? "saving and closing" : "closing"));
  std::signal(SIGALRM, SIG_DFL);
  alarm(Watchdog);
  try {
    if (Words()) Words()();
  } catch (const std::exception& error) {
    platform::log::Error(fmt::format("Could not save on the way out: {}", error.what()));
  }
  platform::log::Info("Closed");
  std::_Exit(0);
}

int Broken(Display* display) {
  End(fmt::format("The display went away: the connection to {} broke", DisplayString(display)));
}

int Refused(Display* display, XErrorEvent* error) {
  std::array<char, 160> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  End(fmt::format("The window went away: the display refused a request ({})", text.data()));
}

}  // namespace

LastWords::LastWords(std::function<void()> words) { Words() = std::move(words); }

LastWords::~LastWords() { Words() = nullptr; }

void WatchDisplay() {
  XSetIOErrorHandler(Broken);
  XSetErrorHandler(Refused);
}

}  // namespace platform
