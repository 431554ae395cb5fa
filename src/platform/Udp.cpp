/*
 * Finds a host and connects a datagram socket to it on a detached thread, so that the frame loop
 * never waits for the lookup. The result comes back through a future, which `Poll` collects. Until
 * then the held socket is empty, and `Send` and `Receive` do nothing. A failure later on empties
 * it again and leaves the reason for `Error`.
 */
#include "platform/Udp.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <future>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

#include "platform/Descriptor.h"

namespace platform {
namespace {

struct Connection {
  Descriptor socket;
  std::string error;
};

Connection ResolveAndConnect(const std::string& host, int port) {
  const addrinfo hints{.ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    return {Descriptor(), gai_strerror(error)};
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  for (const addrinfo* address = found; address; address = address->ai_next) {
    Descriptor opened(socket(address->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Connecting a datagram socket sends nothing. It fixes the peer, so that `send` needs no
    // address and `recv` drops what others send; success does not mean that anyone answers.
    if (opened && connect(*opened, address->ai_addr, address->ai_addrlen) == 0) return {std::move(opened)};
  }
  return {Descriptor(), "The host cannot be reached"};
}

class SystemSocket final : public UdpSocket {
public:
  SystemSocket(const std::string& host, int port) {
    if (host.empty()) {
      connection.error = "The service has no address";
      return;
    }
    // Detached, as a lookup cannot be interrupted and must not hold up the exit.
    std::packaged_task task([host, port] { return ResolveAndConnect(host, port); });
    // Taken before the task is moved into the thread. A future from a packaged task does not block
    // when destroyed, so this object can go while the lookup still runs.
    lookup = task.get_future();
    std::thread(std::move(task)).detach();
  }

  State Poll() override {
    // `get` leaves the future invalid, so the result is taken once and later polls go by the
    // connection alone.
    if (lookup.valid()) {
      if (lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return State::Resolving;
      connection = lookup.get();
    }
    return connection.socket ? State::Ready : State::Failed;
  }

  void Send(std::string_view datagram) override {
    if (connection.socket && send(*connection.socket, datagram.data(), datagram.size(), 0) < 0) Fail();
  }

  std::optional<std::string> Receive() override {
    if (!connection.socket) return std::nullopt;
    std::array<char, 2048> datagram{};
    const ssize_t size = recv(*connection.socket, datagram.data(), datagram.size(), 0);
    // A size of 0 is an empty datagram, given as an empty string, and not the end of the
    // connection.
    if (size >= 0) return std::string(datagram.data(), size);
    if (errno != EAGAIN && errno != EINTR) Fail();
    return std::nullopt;
  }

  std::string Error() const override { return connection.error; }

private:
  void Fail() { connection = {Descriptor(), std::generic_category().message(errno)}; }

  std::future<Connection> lookup;
  Connection connection;
};

}  // namespace

std::unique_ptr<UdpSocket> SystemUdp::Connect(const std::string& host, int port) {
  return std::make_unique<SystemSocket>(host, port);
}

}  // namespace platform
