#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;  ///< http or https. Empty is a service that is absent: the request fails, quietly.
  HttpHeaders headers;
  std::string body;
  double timeout = 30;  ///< Real seconds for the whole exchange; 0 is no limit.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came.
  HttpHeaders headers;
  std::string body;
  std::string error;  ///< Why no answer came. Empty for any answer, a 404 or 500 included.
  bool timedOut = false;

  bool Succeeded() const { return status >= 200 && status < 300; }
  /// The name's case does not matter.
  std::optional<std::string> Header(std::string_view name) const;
};

/// An HTTP client that never makes its caller wait.
class Http {
public:
  using Completion = std::function<void(const HttpResponse&)>;
  using RequestId = std::uint64_t;

  virtual ~Http() = default;

  /// `done` runs once, from a later `Poll`, unless the request is cancelled or the game closes first. It
  /// may outlive the caller, so it should capture handles rather than `this`.
  virtual RequestId Send(HttpRequest request, Completion done) = 0;
  virtual void Cancel(RequestId request) = 0;
  virtual void Poll() = 0;
  /// Whether any request has yet to complete.
  virtual bool Busy() const = 0;
};

/// Percent-encodes all but letters, digits and `-._~`.
std::string EscapeUrl(std::string_view text);

}  // namespace platform
