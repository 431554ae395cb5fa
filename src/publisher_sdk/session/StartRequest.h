#pragma once

#include <optional>
#include <string>

#include "engine/routines/Routine.h"
#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/requests/WebHelper.h"

namespace Tessaly::Sdk {
class TessalySdkRoot;
}  // namespace Tessaly::Sdk

namespace Tessaly::Sdk::Session {

struct SessionData {
  std::string TessalyId;
  std::string NodeId;
  std::string SessionId;
};

/// Announces the device to the event service, and passes the server's time on to the root.
class StartRequest {
public:
  StartRequest(const WebHelper& webHelper, TessalySdkRoot& root) : webHelper(webHelper), root(root) {}

  /// Nothing when every attempt failed.
  engine::Task<std::optional<SessionData>> ExecuteAsync(EventData payload) const;

private:
  SessionData Read(const platform::HttpResponse& response) const;

  const WebHelper& webHelper;
  TessalySdkRoot& root;
};

}  // namespace Tessaly::Sdk::Session
