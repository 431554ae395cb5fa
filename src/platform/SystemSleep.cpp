#include "platform/SystemSleep.h"

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <systemd/sd-bus.h>

#include "platform/Descriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* Login = "org.freedesktop.login1";
constexpr const char* LoginPath = "/org/freedesktop/login1";
constexpr const char* LoginManager = "org.freedesktop.login1.Manager";

/// The login manager's word, over the system bus. Nothing here waits for an answer: the bus is read once a
/// frame, and its answers arrive through the callbacks.
class LoginManagerSleep final : public SystemSleep {
public:
  explicit LoginManagerSleep(sd_bus* opened) : bus(opened, sd_bus_close_unref) {
    const int added = sd_bus_match_signal_async(bus.get(), nullptr, Login, LoginPath, LoginManager,
                                                "PrepareForSleep", OnPrepareForSleep, OnListening, this);
    if (added < 0) {
      Complain(fmt::format("A sleep will be noticed only on waking: {}", std::strerror(-added)));
      bus.reset();
      return;
    }
    HoldBack();
  }

  std::optional<bool> Next() override {
    while (bus && !lost) {
      const int handled = sd_bus_process(bus.get(), nullptr);
      if (handled < 0) Lose(fmt::format("the system bus went away ({})", std::strerror(-handled)));
      if (handled <= 0) break;
    }
    if (lost) {
      bus.reset();
      inhibitor = Descriptor();
    }
    if (notices.empty()) return std::nullopt;
    const bool notice = notices.front();
    notices.pop_front();
    return notice;
  }

  void Allow() override {
    allowed = true;
    inhibitor = Descriptor();
  }

private:
  /// Asks the system to wait for the game before each sleep, which it does for a few seconds at most.
  void HoldBack() {
    const int asked =
        sd_bus_call_method_async(bus.get(), nullptr, Login, LoginPath, LoginManager, "Inhibit", OnHeldBack,
                                 this, "ssss", "sleep", "Harrowby", "Saving the city", "delay");
    if (asked < 0) Lose(fmt::format("the system bus refused a call ({})", std::strerror(-asked)));
  }

  static int OnPrepareForSleep(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& sleep = *static_cast<LoginManagerSleep*>(self);
    int starting = 0;
    if (sd_bus_message_read(message, "b", &starting) < 0) return 0;
    sleep.notices.push_back(starting != 0);
    if (!starting) {
      sleep.allowed = false;
      if (!sleep.inhibitor) sleep.HoldBack();
    }
    return 0;
  }

  static int OnListening(sd_bus_message* reply, void* self, sd_bus_error*) {
    if (const sd_bus_error* error = sd_bus_message_get_error(reply)) {
      static_cast<LoginManagerSleep*>(self)->Lose(error->message ? error->message : error->name);
    }
    return 0;
  }

  static int OnHeldBack(sd_bus_message* reply, void* self, sd_bus_error*) {
    auto& sleep = *static_cast<LoginManagerSleep*>(self);
    if (const sd_bus_error* error = sd_bus_message_get_error(reply)) {
      sleep.Complain(fmt::format("The system will not wait for the game to save before it sleeps: {}",
                                 error->message ? error->message : error->name));
      return 0;
    }
    int lent = -1;
    if (sd_bus_message_read(reply, "h", &lent) < 0) return 0;
    // The message owns the one it carries. A sleep that the game has let go already needs none.
    if (!sleep.allowed) sleep.inhibitor = Descriptor(fcntl(lent, F_DUPFD_CLOEXEC, 3));
    return 0;
  }

  /// The bus is let go after the look that found it broken, as its callbacks may be running.
  void Lose(std::string_view why) {
    Complain(fmt::format("A sleep will be noticed only on waking: {}", why));
    lost = true;
  }

  void Complain(const std::string& line) {
    if (!std::exchange(complained, true)) log::Info(line);
  }

  std::deque<bool> notices;
  Descriptor inhibitor;  ///< While it is open, the system waits for the game before sleeping.
  bool allowed = false;  ///< Since the last waking.
  bool lost = false;
  bool complained = false;  ///< Once is enough.
  // Last, so that it goes first, before anything that its callbacks touch.
  std::unique_ptr<sd_bus, decltype(&sd_bus_close_unref)> bus;
};

}  // namespace

std::unique_ptr<SystemSleep> SystemSleep::Listen() {
  sd_bus* bus = nullptr;
  if (const int opened = sd_bus_open_system(&bus); opened < 0) {
    log::Info(fmt::format("There is no system bus ({}), so a sleep will be noticed only on waking",
                          std::strerror(-opened)));
    return nullptr;
  }
  return std::make_unique<LoginManagerSleep>(bus);
}

}  // namespace platform
