#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A socket that hears one peer only. No call waits: ask again next frame.
class UdpSocket {
public:
  enum class State { Resolving, Ready, Failed };

  virtual ~UdpSocket() = default;

  virtual State Poll() = 0;
  /// For a socket that is ready. A refusal makes it fail.
  virtual void Send(std::string_view datagram) = 0;
  virtual std::optional<std::string> Receive() = 0;
  /// Why it failed.
  virtual std::string Error() const = 0;
};

/// Makes UDP sockets.
class Udp {
public:
  virtual ~Udp() = default;
  /// Looks the host up in the background. An empty one fails at once.
  virtual std::unique_ptr<UdpSocket> Connect(const std::string& host, int port) = 0;
};

class SystemUdp final : public Udp {
public:
  std::unique_ptr<UdpSocket> Connect(const std::string& host, int port) override;
};

}  // namespace platform
