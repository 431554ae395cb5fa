#pragma once

#include <functional>
#include <string>

#include "publisher_sdk/identity/AppKnowledge.h"
#include "publisher_sdk/requests/WebHelper.h"
#include "publisher_sdk/sending/ISender.h"
#include "publisher_sdk/session/SessionProvider.h"

namespace Tessaly::Sdk::Network {

/// Posts chunks to the event service, and tries again for as long as it takes.
class Sender final : public ISender {
public:
  Sender(const AppKnowledge& knowledge, WebHelper& webHelper, const Session::ISessionProvider& session)
      : knowledge(knowledge), webHelper(webHelper), session(session) {}

  engine::Routine SendAsync(EventList events, std::function<void()> onComplete) override;
  engine::Routine SendAsync(SharedEvent event, std::function<void()> onComplete);

private:
  /// Gives the events that did not go into the batch.
  engine::Task<EventList> PostBatch(EventList events);
  void RemoveInvalidEvents(const std::string& failure, EventList& events) const;
  /// While it struggles, the sender posts half batches to the fallback address.
  void SetStruggling(bool struggling);
  int BatchSize() const;

  const AppKnowledge& knowledge;
  WebHelper& webHelper;
  const Session::ISessionProvider& session;
  bool limitBatchSize = false;
};

/// The sender of an offline run. It only stamps the events, which so stay in the stash for a later run.
class FileSender final : public ISender {
public:
  explicit FileSender(const Session::ISessionProvider& session) : session(session) {}

  engine::Routine SendAsync(EventList events, std::function<void()> onComplete) override;

private:
  const Session::ISessionProvider& session;
};

}  // namespace Tessaly::Sdk::Network
