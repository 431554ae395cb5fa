/*
 * Stands in for the time server with a UDP socket inside the test's own process. The constructor
 * binds the socket and points the platform's settings at it; a test then steps frames until a
 * request comes and sends back a packet of its choice.
 */
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>

#include "core/time/TimeController.h"
#include "platform/Descriptor.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

/// Plays the time server on a loopback port.
class TimeServerTest : public EngineTest {
protected:
  TimeServerTest() {
    // The port is left at zero, so the system picks a free one. getsockname reads it back, and
    // ntohs turns it into host order for the setting.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(*server, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(*server, reinterpret_cast<sockaddr*>(&address), &size);
    platform.settings->Set("time.server", std::string("127.0.0.1"));
    platform.settings->Set("time.port", static_cast<double>(ntohs(address.sin_port)));
  }

  /// Half a second into 2024.
  static std::string SoundAnswer() {
    // The packet is 2 + 38 + 8 = 48 bytes long. The last part holds zero bytes, so its length is
    // given; without it the text would end at the first of them.
    return std::string("\x1C\x02").append(38, 0).append("\xE9\x3C\x7F\x00\x80\x00\x00\x00", 8);
  }

  /// Runs frames with the clocks standing still, so that a busy machine cannot cause a time-out.
  void StepUntil(auto done) {
    for (; !done(); world.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void AwaitRequest() {
    std::array<char, 64> request{};
    socklen_t size = sizeof client;
    // The socket does not block: recvfrom gives -1 until a packet is there, and frames go on
    // meanwhile. It also fills in the client's address, which Answer needs for its reply.
    StepUntil([&] { return recvfrom(*server, request.data(), request.size(), 0, &client, &size) == 48; });
    // Compares all 64 bytes, so everything after the first has to be zero.
    EXPECT_EQ(request, (std::array<char, 64>{0x1B}));
  }

  void Answer(const std::string& packet) {
    AwaitRequest();
    sendto(*server, packet.data(), packet.size(), 0, &client, sizeof client);
    StepUntil([&] { return time.CurrentState() != Pellum::TimeController::State::Synching; });
  }

  Pellum::TimeController& time = Pellum::TimeController::Instance();
  platform::Descriptor server{socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)};
  sockaddr client{};
};
