/*
 * Picks an answer by looking for a fragment of the request's address, and keeps the events posted
 * in batches so that tests can read them back. Tests may replace the answer texts between runs.
 * The mutex covers the kept events, as a real server may answer on another thread while the test
 * reads.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "publisher_sdk/json/JsonValue.h"

/// The publisher's three services in good health, for a fake client or a real server to answer with.
class FakePublisher {
public:
  using JsonValue = Tessaly::Sdk::JsonValue;

  static bool Asks(const platform::HttpRequest& request, const std::string& text) {
    return request.url.find(text) != std::string::npos;
  }

  platform::HttpResponse Answer(const platform::HttpRequest& request) {
    if (Asks(request, "/start")) return {200, {{"Date", "Mon, 01 Jun 2026 10:00:07 GMT"}}, session};
    if (Asks(request, "/config_info")) return {200, {}, R"({"layer":"device"})"};
    if (Asks(request, "/config?")) return {200, {}, config};
    if (Asks(request, "/v3/node/")) return {200, {}, segment};
    if (Asks(request, "/batch/events")) {
      // The body must be a JSON list. It is parsed before the lock is taken, which keeps the
      // locked part short.
      const JsonValue batch = JsonValue::Parse(request.body);
      const std::scoped_lock guard(lock);
      for (const JsonValue& event : *batch.As<JsonValue::List>()) accepted.push_back(event);
    }
    // Batches end here too, as does an address that matches nothing.
    return {200};
  }

  /// The events that have arrived: all, or those of one name.
  JsonValue::List Accepted(const std::string& name = "") const {
    const std::scoped_lock guard(lock);
    // A copy, so the caller can walk it while more events arrive.
    JsonValue::List events = accepted;
    std::erase_if(
        events, [&](const JsonValue& event) { return !name.empty() && event["event_name"].Text() != name; });
    return events;
  }

  std::string session = R"({"tsly_id":"user1","node_id":"node1","session_id":"session1"})";
  std::string config = R"({"calver":"2026.6"})";
  std::string segment = "{}";

private:
  mutable std::mutex lock;
  JsonValue::List accepted;
};
