#include "core/time/TimeController.h"

#include <array>
#include <chrono>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/Descriptor.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

namespace Pellum {
namespace {

using State = TimeController::State;

/// Plays the time server on a loopback port.
class ServerTime : public EngineTest {
protected:
  ServerTime() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(*server, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(*server, reinterpret_cast<sockaddr*>(&address), &size);
    platform.settings->Set("time.server", std::string("127.0.0.1"));
    platform.settings->Set("time.port", static_cast<double>(ntohs(address.sin_port)));
  }

  /// Half a second into 2024.
  static std::string SoundAnswer() {
    return std::string("\x1C\x02").append(38, 0).append("\xE9\x3C\x7F\x00\x80\x00\x00\x00", 8);
  }

  /// Runs frames with the clocks standing still, so that a busy machine cannot cause a time-out.
  void StepUntil(auto done) {
    for (; !done(); world.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void AwaitRequest() {
    std::array<char, 64> request{};
    socklen_t size = sizeof client;
    StepUntil([&] { return recvfrom(*server, request.data(), request.size(), 0, &client, &size) == 48; });
    EXPECT_EQ(request, (std::array<char, 64>{0x1B}));
  }

  void Answer(const std::string& packet) {
    AwaitRequest();
    sendto(*server, packet.data(), packet.size(), 0, &client, sizeof client);
    StepUntil([&] { return time.CurrentState() != State::Synching; });
  }

  TimeController& time = TimeController::Instance();
  platform::Descriptor server{socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)};
  sockaddr client{};
};

TEST_F(ServerTime, RunsOnWhateverTheDeviceClockIsSetTo) {
  time.Synchronize();
  time.Synchronize();
  EXPECT_EQ(Logged("[Pellum.TimeController] Synching is in progress"), 1);
  Answer(SoundAnswer());
  ASSERT_TRUE(time.Synced());
  EXPECT_EQ(time.ServerNow(), DateTime::Of(2024, 1, 1).AddSeconds(0.5));

  const double before = time.CurrentServerSeconds();
  platform.Time().ShiftWall(86400);
  Run(2);
  time.OptionalSynchronize();
  EXPECT_TRUE(time.Synced());
  EXPECT_NEAR(time.CurrentServerSeconds() - before, 2, 0.02);
}

TEST_F(ServerTime, BelievesNoAnswerThatIsNotATimeServers) {
  for (const std::string& packet :
       {SoundAnswer().substr(0, 47), SoundAnswer().replace(0, 1, "\x1B"), SoundAnswer().replace(1, 1, 1, 0),
        SoundAnswer().replace(1, 1, 1, 16), SoundAnswer().replace(40, 8, 8, 0)}) {
    time.Synchronize();
    Answer(packet);
    EXPECT_EQ(time.CurrentState(), State::NotSynced);
  }
}

TEST_F(ServerTime, ASilentServerIsGivenUpForTheDeviceClockAndTriedAgain) {
  time.Synchronize();
  AwaitRequest();
  Run(2.9);
  EXPECT_EQ(time.CurrentState(), State::Synching);
  Run(0.2);
  EXPECT_EQ(Logged("Cannot get server time"), 1);
  EXPECT_NEAR((time.ServerNow() - DateTime::UtcNow()).TotalSeconds(), 0, 0.001);

  time.OptionalSynchronize();
  Answer(SoundAnswer());
  EXPECT_TRUE(time.Synced());
}

TEST_F(ServerTime, ARefusingServerFailsWithoutWaitingForTheTimeOut) {
  server = platform::Descriptor();
  time.Synchronize();
  StepUntil([&] { return time.CurrentState() == State::NotSynced; });
  EXPECT_EQ(Logged("[Pellum.NtpTimeServer] Connection refused"), 1);
}

}  // namespace
}  // namespace Pellum
