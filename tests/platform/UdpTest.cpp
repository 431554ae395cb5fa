/*
 * Talks to a UDP peer on the loopback address, checks that a third socket is not heard, and then
 * closes the peer.
 */
#include "platform/Udp.h"

#include <array>

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "platform/Descriptor.h"
#include "platform/Headless.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

TEST(Udp, OnlyThePeerIsHeardAndItsGoingIsAFailure) {
  const Headless machine;
  Descriptor peer(socket(AF_INET, SOCK_DGRAM, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // Port 0 lets the kernel choose; getsockname then reads the choice into address.
  ASSERT_EQ(bind(*peer, generic, size), 0);
  getsockname(*peer, generic, &size);

  const auto client = machine.udp->Connect("127.0.0.1", ntohs(address.sin_port));
  ASSERT_TRUE(support::PollUntil([&] { return client->Poll() == UdpSocket::State::Ready; }));
  EXPECT_EQ(client->Receive(), std::nullopt);
  client->Send("time?");
  std::array<char, 16> question{};
  // Also overwrites address with the client's own, where both sends below go.
  ASSERT_EQ(recvfrom(*peer, question.data(), question.size(), 0, generic, &size), 5);

  const Descriptor impostor(socket(AF_INET, SOCK_DGRAM, 0));
  // Sent first, so it would be the answer if it were let through.
  sendto(*impostor, "dusk", 4, 0, generic, size);
  sendto(*peer, "noon", 4, 0, generic, size);
  std::optional<std::string> answer;
  support::PollUntil([&] { return (answer = client->Receive()).has_value(); });
  EXPECT_EQ(answer, "noon");

  peer = Descriptor();
  // The closed port is answered by an ICMP error, which a connected socket reports on a later
  // call.
  client->Send("time?");
  EXPECT_TRUE(
      support::PollUntil([&] { return !client->Receive() && client->Poll() == UdpSocket::State::Failed; }));
}

}  // namespace
}  // namespace platform
