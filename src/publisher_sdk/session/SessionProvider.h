#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "publisher_sdk/events/EventData.h"

namespace Tessaly::Sdk {
class TessalySdkRoot;
class WebHelper;
}  // namespace Tessaly::Sdk

namespace Tessaly::Sdk::Session {

/// The ids that a run's events are filed under.
class ISessionProvider {
public:
  virtual ~ISessionProvider() = default;

  virtual engine::Task<bool> TryGetSessionAsync() = 0;
  virtual OptionalText CurrentSessionId() const = 0;
  virtual OptionalText TessalyId() const = 0;
};

/// Opens a session at the event service.
class SessionProvider final : public ISessionProvider {
public:
  SessionProvider(TessalySdkRoot& root, const WebHelper& webHelper) : root(root), webHelper(webHelper) {}

  engine::Task<bool> TryGetSessionAsync() override;
  OptionalText CurrentSessionId() const override;
  OptionalText TessalyId() const override;

private:
  TessalySdkRoot& root;
  const WebHelper& webHelper;
};

/// Makes up the session of a run that works offline.
class LocalSessionProvider final : public ISessionProvider {
public:
  explicit LocalSessionProvider(AppKnowledge& knowledge);

  engine::Task<bool> TryGetSessionAsync() override { co_return true; }
  OptionalText CurrentSessionId() const override { return sessionId; }
  OptionalText TessalyId() const override;

private:
  AppKnowledge& knowledge;
  std::string sessionId;
};

}  // namespace Tessaly::Sdk::Session
