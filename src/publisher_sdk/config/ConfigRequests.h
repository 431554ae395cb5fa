#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/routines/Routine.h"
#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/requests/WebHelper.h"

namespace Tessaly::Sdk {

/// Asks which layer the user's configuration is chosen by.
class ConfigInfoRequest {
public:
  ConfigInfoRequest(const WebHelper& webHelper, const AppKnowledge& knowledge)
      : webHelper(webHelper), knowledge(knowledge) {}

  /// Waits until the user has an id. Nothing after a failure.
  engine::Task<OptionalText> ExecuteAsync() const;

private:
  const WebHelper& webHelper;
  const AppKnowledge& knowledge;
};

/// One attempt to download the configuration.
class ConfigRequest {
public:
  struct Response {
    std::string Config;
    bool Success = false;
    std::int64_t ResponceCode = -1;
  };

  ConfigRequest(const WebHelper& webHelper, std::string nodeId, OptionalText blocksHash)
      : webHelper(webHelper), nodeId(std::move(nodeId)), blocksHash(std::move(blocksHash)) {}

  engine::Task<Response> ExecuteAsync(EventData query) const;

private:
  const WebHelper& webHelper;
  std::string nodeId;
  OptionalText blocksHash;
};

}  // namespace Tessaly::Sdk
