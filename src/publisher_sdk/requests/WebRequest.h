#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/routines/Routine.h"
#include "platform/Http.h"

namespace Tessaly::Sdk {

namespace Exceptions {

/// No answer came, or an HTTP error. The message is the error and, on a new line, the answer's body.
class WebRequestFailedException : public std::runtime_error {
public:
  WebRequestFailedException(std::string error, platform::HttpResponse response, bool withBody);

  std::string Error;
  platform::HttpResponse Response;
};

struct WebRequestNotAuthorizedException : std::runtime_error {
  WebRequestNotAuthorizedException() : runtime_error("Not authorized.") {}
};

/// The request had already timed out when it was awaited. One that does so later is an ordinary failure.
struct WebRequestTimeoutException : std::runtime_error {
  WebRequestTimeoutException() : runtime_error("Request timeout.") {}
};

}  // namespace Exceptions

/// How long a host may take to show that it is there.
inline constexpr int ConnectTimeoutSeconds = 2;
inline constexpr int GetTimeoutSeconds = 10;

/// A request on its way.
class WebRequest {
public:
  /// Sends it. Throws std::invalid_argument when the builder could not make one.
  explicit WebRequest(std::optional<platform::HttpRequest> request, bool collectsBody = true);
  WebRequest(WebRequest&&) = default;

  /// The successful answer, or one of the three exceptions.
  friend engine::Task<platform::HttpResponse> Await(WebRequest request);

private:
  std::string url;
  bool collectsBody;
  std::shared_ptr<std::optional<platform::HttpResponse>> outcome;
};

/// Whether a bare GET of the address succeeds. Logs why not.
engine::Task<bool> Probe(std::string address);

}  // namespace Tessaly::Sdk
