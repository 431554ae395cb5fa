/*
 * Posts the start payload and turns the answer into a SessionData, with up to ten attempts. Read
 * throws when the date or an id is missing; ExecuteAsync catches that, logs it and tries again, so
 * the caller gets nullopt rather than an exception once the attempts run out.
 */
#include "publisher_sdk/session/StartRequest.h"

#include <stdexcept>

#include <fmt/core.h>

#include "publisher_sdk/Logger.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "publisher_sdk/requests/WebRequest.h"

namespace Tessaly::Sdk::Session {
namespace {

constexpr int MaxAttempts = 10;

std::string RequiredId(const JsonValue& answer, const std::string& key) {
  const OptionalText id = answer[key].Text();
  if (IsNullOrEmpty(id)) throw std::runtime_error("The start answer has no " + key);
  return *id;
}

}  // namespace

engine::Task<std::optional<SessionData>> StartRequest::ExecuteAsync(EventData payload) const {
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    try {
      // Read runs inside the try, so an unusable answer costs an attempt too. The payload is
      // passed without a move because a later attempt needs it again.
      co_return Read(co_await Await(WebRequest(webHelper.CreatePostRequest("start", payload))));
    } catch (const std::exception& error) {
      platform::log::Error(error.what());
    }
  }
  co_return std::nullopt;
}

SessionData StartRequest::Read(const platform::HttpResponse& response) const {
  const JsonValue answer = JsonValue::Parse(response.body);
  const auto serverTime = ParseHttpDate(response.Header("Date").value_or(""));
  if (!serverTime) throw std::runtime_error("The start answer has no readable date");
  // The time is stored before the event is raised, so handlers already find it in the root. Both
  // happen before the ids are checked, so a retry can raise the event again.
  root.StartServerTime = *serverTime;
  root.OnServerTimeReceived.Raise(*serverTime);
  Logger::LogVerbose("Server time received: " + RoundTripText(*serverTime));
  Logger::LogVerbose("Response: " + response.body);

  SessionData session{RequiredId(answer, "tsly_id"), RequiredId(answer, "node_id"),
                      RequiredId(answer, "session_id")};
  Logger::LogVerbose(fmt::format("TslyID: {} NodeID: {} SessionID: {}", session.TessalyId, session.NodeId,
                                 session.SessionId));
  return session;
}

}  // namespace Tessaly::Sdk::Session
