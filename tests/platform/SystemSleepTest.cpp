/*
 * Runs the sleep listener against a private D-Bus daemon with an imitation login manager. The
 * manager lends the write end of a pipe as each inhibitor and keeps the read end, so a hang-up
 * shows that the game let go. The manager answers on the test's own thread, so the test must keep
 * calling Process while it waits.
 */
#include "platform/SystemSleep.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <systemd/sd-bus.h>

#include "platform/Descriptor.h"
#include "platform/Folders.h"
#include "platform/Headless.h"
#include "platform/Log.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

constexpr const char* LoginPath = "/org/freedesktop/login1";
constexpr const char* LoginManager = "org.freedesktop.login1.Manager";

/// A bus of the test's own in place of the system's, with a login manager on it that lends one end of a
/// pipe for each inhibitor, so that the test sees when the game lets go of it.
class LoginManagerOnItsOwnBus {
public:
  LoginManagerOnItsOwnBus() {
    // --fork lets the launcher exit while the daemon goes on; the address and then the pid come on
    // its output and are read before pclose.
    const std::string command = fmt::format(
        "dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 --address=unix:path={}",
        (folder.Path() / "bus").string());
    FILE* started = popen(command.c_str(), "r");
    char address[512]{};
    if (!started || !fgets(address, sizeof address, started) || fscanf(started, "%d", &daemon) != 1) {
      ADD_FAILURE() << "No bus: " << command;
    }
    if (started) pclose(started);
    const std::string line = address;
    // sd-bus looks here when it opens the system bus, so this must precede SystemSleep::Listen.
    // The line's newline is cut off.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", line.substr(0, line.find('\n')).c_str(), 1);

    sd_bus_new(&bus);
    sd_bus_set_address(bus, getenv("DBUS_SYSTEM_BUS_ADDRESS"));
    // Makes the connection greet the daemon, which must happen before it can own a name.
    sd_bus_set_bus_client(bus, 1);
    EXPECT_GE(sd_bus_start(bus), 0);
    EXPECT_GE(sd_bus_request_name(bus, "org.freedesktop.login1", 0), 0);
    EXPECT_GE(sd_bus_add_object(bus, nullptr, LoginPath, OnCall, this), 0);
  }
  ~LoginManagerOnItsOwnBus() {
    // The connection goes before the daemon it talks to.
    sd_bus_close_unref(bus);
    if (daemon > 0) kill(daemon, SIGTERM);
  }

  void Process() {
    // A positive result means there may be more to do; zero or an error ends the loop.
    while (sd_bus_process(bus, nullptr) > 0) {
    }
  }
  void AnnounceSleep(bool starting) {
    sd_bus_emit_signal(bus, LoginPath, LoginManager, "PrepareForSleep", "b", static_cast<int>(starting));
  }
  /// The inhibitors lent, one line each.
  std::vector<std::string> lent;
  /// Whether the last inhibitor lent is still held by anybody.
  bool Held() const {
    // Nothing is written to the pipe, so poll reports an event just when the last write end
    // closes. The answer means something only once an inhibitor has been lent, so the test checks
    // lent first.
    pollfd hung{.fd = *kept, .events = POLLIN};
    return poll(&hung, 1, 0) == 0;
  }

private:
  static int OnCall(sd_bus_message* call, void* self, sd_bus_error*) {
    // Zero leaves the call to sd-bus's other handling.
    if (!sd_bus_message_is_method_call(call, LoginManager, "Inhibit")) return 0;
    auto& manager = *static_cast<LoginManagerOnItsOwnBus*>(self);
    const char* what = nullptr;
    const char* who = nullptr;
    const char* why = nullptr;
    const char* mode = nullptr;
    sd_bus_message_read(call, "ssss", &what, &who, &why, &mode);
    manager.lent.push_back(fmt::format("{} {} {}", what, mode, who));
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    manager.kept = Descriptor(ends[0]);
    // sd-bus duplicates the descriptor for the reply, so this copy must close on return; while it
    // stayed open, Held could not turn false.
    const Descriptor lentEnd(ends[1]);
    return sd_bus_reply_method_return(call, "h", *lentEnd);
  }

  TemporaryFolder folder;
  int daemon = -1;
  sd_bus* bus = nullptr;
  Descriptor kept;
};

TEST(SystemSleep, TheSleepWaitsForThePauseAndEachWakingHoldsBackTheNext) {
  const Headless machine;
  LoginManagerOnItsOwnBus manager;
  std::unique_ptr<SystemSleep> system = SystemSleep::Listen();
  ASSERT_TRUE(system);
  std::vector<bool> heard;
  const auto look = [&] {
    manager.Process();
    while (const auto notice = system->Next()) heard.push_back(*notice);
  };
  ASSERT_TRUE(support::PollUntil([&] { return look(), manager.lent.size() == 1 && manager.Held(); }));
  EXPECT_EQ(manager.lent[0], "sleep delay Harrowby");

  manager.AnnounceSleep(true);
  ASSERT_TRUE(support::PollUntil([&] { return look(), heard.size() == 1; }));
  EXPECT_TRUE(heard[0]);
  EXPECT_TRUE(manager.Held()) << "let go before the game had paused";
  system->Allow();
  // No Process in between: Allow must close the inhibitor itself, at once.
  EXPECT_FALSE(manager.Held());

  manager.AnnounceSleep(false);
  ASSERT_TRUE(support::PollUntil([&] { return look(), manager.lent.size() == 2 && manager.Held(); }));
  EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST(SystemSleep, WithoutASystemBusTheGamePlaysOnAfterOneLine) {
  const Headless machine;
  const TemporaryFolder nowhere;
  // The folder exists but holds no socket, so connecting fails.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", fmt::format("unix:path={}/bus", nowhere.Path().string()).c_str(), 1);
  std::vector<std::string> lines;
  const log::Listener listener([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(SystemSleep::Listen(), nullptr);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_NE(lines[0].find("no system bus"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace platform
