/*
 * Posts event chunks in batches and retries until a chunk is sent, refused whole or given up.
 * SendAsync has PostBatch stamp the events and send a batch; what did not go into it is passed on
 * through OnSuccessfulSend for requeuing. Failed requests halve the batches and switch the address
 * until a send succeeds. FileSender shares the stamping but posts nothing.
 */
#include "publisher_sdk/sending/Sender.h"

#include <utility>

#include <fmt/core.h>

#include "publisher_sdk/Logger.h"
#include "publisher_sdk/requests/WebRequest.h"

namespace Tessaly::Sdk::Network {
namespace {

constexpr double DelayOnErrorSeconds = 5;

void Stamp(const EventList& events, const Session::ISessionProvider& session, const ISender& sender) {
  const OptionalText sessionId = session.CurrentSessionId();
  const OptionalText tessalyId = session.TessalyId();
  for (const SharedEvent& event : events) {
    event->CollectAttemptNumber();
    event->SetSessionIdIfNull(sessionId);
    event->SetTessalyIdIfNull(tessalyId);
    event->CollectSentAt();
  }
  sender.OnStamped.Raise(events);
}

/// The events that a failure's message refuses. A proxy's error page, or any other text, names none.
UuidSet RefusedBy(const std::string& failure) {
  // The message holds the error before the body, so parsing begins at the first brace: an error
  // line followed by {"event_uuids":["a"]} gives a set with just a in it.
  const auto start = failure.find('{');
  if (start == failure.npos) return {};
  const JsonValue errorDetails = JsonValue::TryParse(failure.substr(start));
  UuidSet uuids;
  if (const auto* list = errorDetails["event_uuids"].As<JsonValue::List>()) {
    for (const JsonValue& uuid : *list) uuids.insert(uuid.ToString());
  }
  return uuids;
}

void LogRetry(const std::exception& error) {
  Logger::LogWarning(fmt::format("Sender Exception: {} \n", error.what()));
}

}  // namespace

engine::Routine Sender::SendAsync(EventList events, std::function<void()> onComplete) {
  while (!events.empty()) {
    try {
      // PostBatch gets a copy of the list, so all of it is still here for a retry; the events
      // themselves are shared and are stamped anew at each attempt.
      const EventList remainder = co_await PostBatch(events);
      OnSuccessfulSend.Raise(remainder);
      onComplete();
      SetStruggling(false);
      co_return;
    } catch (const Exceptions::WebRequestFailedException& error) {
      SetStruggling(true);
      OnTimeout.Raise();
      Logger::LogWarning(error.what());
      LogRetry(error);
      RemoveInvalidEvents(error.what(), events);
      // With every event refused the chunk is finished, but nothing was sent, so OnSuccessfulSend
      // is not raised and the send interval is not reset.
      if (events.empty()) co_return onComplete();
    } catch (const Exceptions::WebRequestNotAuthorizedException& error) {
      LogRetry(error);
    } catch (const Exceptions::WebRequestTimeoutException& error) {
      Logger::LogWarning(fmt::format("Sender Timeout: {}", error.what()));
      SetStruggling(true);
      // Ends the routine without onComplete, so the chunk is left unconfirmed in the sent buffer.
      co_return OnTimeout.Raise();
    } catch (const std::exception& error) {
      co_return Logger::LogError(error.what());
    }
    // The wait stands outside the handlers because C++ allows no co_await inside one.
    co_await engine::RealSeconds(DelayOnErrorSeconds);
  }
}

engine::Routine Sender::SendAsync(SharedEvent event, std::function<void()> onComplete) {
  return SendAsync(EventList{std::move(event)}, std::move(onComplete));
}

engine::Task<EventList> Sender::PostBatch(EventList events) {
  Stamp(events, session, *this);
  EventList batch;
  EventList remainder;
  // With room for 10, a list of 25 whose events all have ids gives a batch of 10 and a remainder
  // of 15. An event without ids goes to the remainder even if there is room.
  for (const SharedEvent& event : events) {
    (event->HasIds() && std::ssize(batch) < BatchSize() ? batch : remainder).push_back(event);
  }
  const std::string target =
      platform::EscapeUrl(knowledge.NodeId.value_or("")) +
      "/batch/events?session_id=" + platform::EscapeUrl(knowledge.SessionId.value_or(""));
  const auto response = co_await Await(WebRequest(webHelper.CreatePostRequest(target, ToJson(batch))));
  Logger::LogVerbose("Sender Response: " + response.body);
  co_return remainder;
}

void Sender::RemoveInvalidEvents(const std::string& failure, EventList& events) const {
  const UuidSet uuids = RefusedBy(failure);
  if (uuids.empty()) return;
  std::erase_if(events, [&](const SharedEvent& event) { return event->IsAmong(uuids); });
  OnInvalidEvents.Raise(uuids);
}

void Sender::SetStruggling(bool struggling) {
  webHelper.UseProxy = limitBatchSize = struggling;
  Logger::LogVerbose(fmt::format("Sender use proxy is {}, Batch Size: {} Uri: {}", struggling, BatchSize(),
                                 webHelper.Uri()));
}

// Integer division: a queue size of 25 allows 25 events normally and 12 while struggling.
int Sender::BatchSize() const { return knowledge.SDKSettings().EventQueueSize / (limitBatchSize ? 2 : 1); }

engine::Routine FileSender::SendAsync(EventList events, std::function<void()>) {
  co_await engine::RealSeconds(0.1);
  Stamp(events, session, *this);
  // Each event keeps its text, which spares the frame that next writes the stash this work.
  for (const SharedEvent& event : events) event->ToJson();
}

}  // namespace Tessaly::Sdk::Network
