/*
 * Supplies the session ids that events are stamped with. Online, TryGetSessionAsync sends a start
 * event and stores the returned ids in AppKnowledge, from which the getters read; offline, the
 * constructor makes up a session id.
 */
#include "publisher_sdk/session/SessionProvider.h"

#include <exception>

#include "publisher_sdk/Logger.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "publisher_sdk/session/StartRequest.h"
#include "standins/analytics/DeviceIdentity.h"

namespace Tessaly::Sdk::Session {

engine::Task<bool> SessionProvider::TryGetSessionAsync() {
  try {
    const StartRequest request(webHelper, root);
    // An empty answer falls through to the same false as an exception, which makes the caller go
    // offline.
    if (const auto session = co_await request.ExecuteAsync(root.EventFactory().GetStartEvent())) {
      root.AppKnowledge().SetTessalyAndSessionIds(session->TessalyId, session->NodeId, session->SessionId);
      co_return true;
    }
  } catch (const std::exception& error) {
    Logger::LogError(error.what());
  }
  co_return false;
}

OptionalText SessionProvider::CurrentSessionId() const { return root.AppKnowledge().SessionId; }

OptionalText SessionProvider::TessalyId() const { return root.AppKnowledge().TessalyId(); }

LocalSessionProvider::LocalSessionProvider(AppKnowledge& knowledge)
    : knowledge(knowledge), sessionId(standins::device::NewUuid()) {
  // Published as well as kept, because other code reads the session id straight from the knowledge
  // object.
  knowledge.SessionId = sessionId;
  Logger::LogVerbose("LocalSessionProvider SessionID: " + sessionId);
}

OptionalText LocalSessionProvider::TessalyId() const { return knowledge.TessalyId(); }

}  // namespace Tessaly::Sdk::Session
