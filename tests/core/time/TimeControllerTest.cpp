/*
 * Plays the time server for a TimeController and checks its state, clock and log after each
 * exchange. A test calls Synchronize, then answers, stays silent or takes the server away, and
 * runs time on until the state settles.
 */
#include "core/time/TimeController.h"

#include <string>

#include "support/TimeServerTest.h"

namespace Pellum {
namespace {

using State = TimeController::State;
using ServerTime = TimeServerTest;

TEST_F(ServerTime, RunsOnWhateverTheDeviceClockIsSetTo) {
  time.Synchronize();
  time.Synchronize();
  EXPECT_EQ(Logged("[Pellum.TimeController] Synching is in progress"), 1);
  Answer(SoundAnswer());
  ASSERT_TRUE(time.Synced());
  EXPECT_EQ(time.ServerNow(), DateTime::Of(2024, 1, 1).AddSeconds(0.5));

  const double before = time.CurrentServerSeconds();
  // Moves the device clock by a day. A server time based on it would advance by about 86,402
  // seconds instead of 2.
  platform.Time().ShiftWall(86400);
  Run(2);
  time.OptionalSynchronize();
  EXPECT_TRUE(time.Synced());
  EXPECT_NEAR(time.CurrentServerSeconds() - before, 2, 0.02);
}

TEST_F(ServerTime, BelievesNoAnswerThatIsNotATimeServers) {
  // An NTP packet has 48 bytes. These are one byte short, marked as a client's request, of stratum
  // 0, of stratum 16, and without a transmit time.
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
  // Still waiting after 2.9 seconds and given up by 3.1.
  Run(2.9);
  EXPECT_EQ(time.CurrentState(), State::Synching);
  Run(0.2);
  EXPECT_EQ(Logged("Cannot get server time"), 1);
  EXPECT_NEAR((time.ServerNow() - DateTime::UtcNow()).TotalSeconds(), 0, 0.001);

  time.OptionalSynchronize();
  Answer(SoundAnswer());
  EXPECT_TRUE(time.Synced());
}

TEST_F(ServerTime, WithNoServerSetTheDeviceClockStandsInQuietly) {
  platform.settings->Set("time.server", std::string());
  time.Synchronize();
  StepUntil([&] { return time.CurrentState() == State::NotSynced; });
  EXPECT_EQ(Logged("Cannot get server time"), 0);
}

TEST_F(ServerTime, ARefusingServerFailsWithoutWaitingForTheTimeOut) {
  // Dropping the descriptor closes the server's socket, so the request is refused.
  server = platform::Descriptor();
  time.Synchronize();
  StepUntil([&] { return time.CurrentState() == State::NotSynced; });
  EXPECT_EQ(Logged("[Pellum.NtpTimeServer] Connection refused"), 1);
}

}  // namespace
}  // namespace Pellum
