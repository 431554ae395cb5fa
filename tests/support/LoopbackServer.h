#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace support {

/// A real HTTP server on a free port of 127.0.0.1.
class LoopbackServer {
public:
  /// Runs on the server's thread. The request's `url` is its path and query.
  using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

  enum class Scheme { Http, SelfSignedHttps };

  explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// Its origin, followed by `path`.
  std::string Url(const std::string& path = "") const;
  std::vector<platform::HttpRequest> Requests() const;

private:
  struct State;
  std::unique_ptr<State> state;
};

/// Polls the current platform, in real time, until `done`; false when ten seconds were not enough.
bool PollUntil(const std::function<bool()>& done);

}  // namespace support
