/*
 * Asks a time server for UTC over UDP, as a coroutine that yields to the next frame while it
 * waits. `GetTime` connects, waits until the socket is ready, sends one 48-byte request, waits for
 * an answer and has `ReadAnswer` check and decode it. Failures on the way are thrown as exceptions
 * and end in one handler, which logs them and returns the default `DateTime`, in the year 1.
 */
#include "core/time/NtpTimeServer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/logging/Logger.h"
#include "core/numbers/Conversions.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Udp.h"

namespace Pellum {
namespace {

using State = platform::UdpSocket::State;

constexpr int NtpPort = 123;
constexpr std::size_t PacketSize = 48;
constexpr char ClientRequest = 0x1B;  ///< No leap warning, version 3, client mode.
constexpr int ServerMode = 4;
constexpr int LastStratum = 15;
constexpr std::size_t TransmitStamp = 40;

std::string Host() { return platform::Current().settings->Address("time.server", NtpTimeServer::NtpServer); }

// Reads four bytes, most significant first. They are taken as unsigned, since a negative `char`
// would set all the higher bits of the word.
std::uint64_t WordAt(std::string_view packet, std::size_t offset) {
  std::uint64_t word = 0;
  for (const unsigned char byte : packet.substr(offset, 4)) word = word << 8 | byte;
  return word;
}

DateTime ReadAnswer(std::string_view packet) {
  if (packet.size() < PacketSize) throw std::runtime_error("The answer is too short");
  const auto stratum = static_cast<unsigned char>(packet[1]);
  const std::uint64_t seconds = WordAt(packet, TransmitStamp);
  const std::uint64_t fraction = WordAt(packet, TransmitStamp + 4);
  if ((packet[0] & 7) != ServerMode || stratum < 1 || stratum > LastStratum ||
      (seconds == 0 && fraction == 0)) {
    throw std::runtime_error("The answer is not from a synchronised time server");
  }
  // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms. The
  // 64-bit words leave room for the product.
  const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
  return DateTime::Of(1900, 1, 1) + TimeSpan{milliseconds * TimeSpan::TicksPerMillisecond};
}

/// Waits for `done`; throws when the socket fails or the time is up.
engine::Routine Await(platform::UdpSocket& socket, std::function<bool()> done) {
  const double deadline = engine::Time::Real() + NtpTimeServer::Timeout / 1000.0;
  // `done` is tested before the deadline, so an answer that arrives during a long frame still
  // counts.
  while (!done()) {
    if (socket.Poll() == State::Failed) throw std::runtime_error(socket.Error());
    if (engine::Time::Real() >= deadline) throw std::runtime_error("The time server did not answer");
    co_await engine::NextFrame();
  }
}

}  // namespace

bool NtpTimeServer::IsSet() const { return !Host().empty(); }

engine::Task<DateTime> NtpTimeServer::GetTime() {
  const platform::Settings& settings = *platform::Current().settings;
  const std::string host = Host();
  if (host.empty()) co_return DateTime();

  try {
    const auto socket =
        platform::Current().udp->Connect(host, Truncate(settings.Number("time.port", NtpPort)));
    co_await Await(*socket, [&] { return socket->Poll() == State::Ready; });
    std::string request(PacketSize, 0);
    request[0] = ClientRequest;
    socket->Send(request);

    std::optional<std::string> answer;
    // Each test also takes what has arrived, so `answer` is filled once the wait ends.
    co_await Await(*socket, [&] { return (answer = socket->Receive()).has_value(); });
    co_return ReadAnswer(*answer);
  } catch (const std::exception& error) {
    Logger::Error<NtpTimeServer>("{0}\nwhile asking {1}", error.what(), host);
    co_return DateTime();
  }
}

}  // namespace Pellum
