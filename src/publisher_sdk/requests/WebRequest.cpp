#include "publisher_sdk/requests/WebRequest.h"

#include <utility>

#include <fmt/core.h>

#include "platform/Platform.h"
#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk {

Exceptions::WebRequestFailedException::WebRequestFailedException(std::string error,
                                                                 platform::HttpResponse response,
                                                                 bool withBody)
    : runtime_error(withBody ? error + '\n' + response.body : error),
      Error(std::move(error)),
      Response(std::move(response)) {}

WebRequest::WebRequest(std::optional<platform::HttpRequest> request, bool collectsBody)
    : collectsBody(collectsBody), outcome(std::make_shared<std::optional<platform::HttpResponse>>()) {
  if (!request) throw std::invalid_argument("asyncOperation");
  url = request->url;
  platform::Current().http->Send(
      std::move(*request),
      [outcome = outcome](const platform::HttpResponse& response) { *outcome = response; });
}

engine::Task<platform::HttpResponse> Await(WebRequest request) {
  const bool wasDone = request.outcome->has_value();
  co_await engine::Until([&] { return request.outcome->has_value(); });
  platform::HttpResponse& response = **request.outcome;
  if (response.Succeeded()) co_return std::move(response);

  const std::string error = response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
  Logger::LogWarning(fmt::format("{} {} {}", response.status, error, request.url));
  if (response.status == 401) throw Exceptions::WebRequestNotAuthorizedException();
  if (wasDone && response.timedOut) {
    platform::log::Warning("The request timed out: " + request.url);
    throw Exceptions::WebRequestTimeoutException();
  }
  throw Exceptions::WebRequestFailedException(error, std::move(response), request.collectsBody);
}

engine::Task<bool> Probe(std::string address) {
  try {
    const platform::HttpRequest request{.url = address, .timeout = ConnectTimeoutSeconds};
    co_await Await(WebRequest(request, false));
    co_return true;
  } catch (const Exceptions::WebRequestTimeoutException& timeout) {
    platform::log::Warning(timeout.what());
  } catch (const std::runtime_error& error) {
    platform::log::Error(error.what());
  }
  co_return false;
}

}  // namespace Tessaly::Sdk
