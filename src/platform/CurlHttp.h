#pragma once

#include <map>
#include <memory>

#include "platform/Http.h"

namespace platform {

/// The real HTTP client. It checks certificates and host names, and follows redirects, though never from
/// https to http, and never taking the caller's headers to another origin.
class CurlHttp final : public Http {
public:
  CurlHttp();
  ~CurlHttp() override;

  RequestId Send(HttpRequest request, Completion done) override;
  void Cancel(RequestId request) override;
  void Poll() override;
  bool Busy() const override;

private:
  class Transfer;

  std::shared_ptr<void> multi;  ///< Made for the first request that needs it.
  std::map<RequestId, std::unique_ptr<Transfer>> transfers;
  RequestId lastRequest = 0;
};

}  // namespace platform
