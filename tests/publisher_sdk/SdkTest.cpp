/*
 * Builds the SDK on a fake network and lets tests end one run and begin the next over the same
 * files and settings. Each request passes through the trouble function, if one is set, and
 * otherwise reaches the fake publisher. The helpers then read back the requests sent and the
 * events on disk.
 */
#include "publisher_sdk/SdkTest.h"

#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/queue/EventLocalStorage.h"

namespace Tessaly::Sdk {

SdkTest::SdkTest() {
  SetAddresses("https://main.test/", "https://spare.test");
  platform.settings->Set("telemetry.secret", std::string("abc"));
  http->answer = [this](const Request& request) {
    // Looked up at each request, so a test can set or change the trouble in the middle of a run.
    const Trouble answer = trouble ? trouble(request) : std::nullopt;
    return answer ? *answer : publisher.Answer(request);
  };
}

void SdkTest::SetAddresses(const std::string& primary, const std::string& fallback) {
  for (const std::string service : {"events", "config", "segmentation"}) {
    platform.settings->Set("telemetry." + service, primary);
    platform.settings->Set("telemetry." + service + "Fallback", fallback);
  }
}

void SdkTest::Construct() {
  // The old root must be gone before the preferences are loaded; emplace alone would destroy it
  // only afterwards.
  sdk.reset();
  platform.LoadPreferences();
  sdk.emplace(std::nullopt, "key", "", "");
}

void SdkTest::Launch(double seconds) {
  Construct();
  sdk->Start(true, true, std::nullopt);
  Run(seconds);
}

void SdkTest::Fail(const std::string& text, const Response& response) {
  // Text and response are captured by copy, as the rule outlives this call. It replaces any
  // earlier trouble.
  trouble = [=](const Request& request) { return FakePublisher::Asks(request, text) ? response : Trouble(); };
}

void SdkTest::Track(int count) {
  for (int i = 0; i < count; ++i) sdk->TrackCustomEvent("test", {{"index", i}}, "");
}

std::vector<SdkTest::Request> SdkTest::Sent(const std::string& text) const {
  std::vector<Request> requests(http->sent.begin(), http->sent.end());
  std::erase_if(requests, [&](const Request& request) { return !FakePublisher::Asks(request, text); });
  return requests;
}

JsonValue::List SdkTest::Stashed(const std::string& name) const {
  EventList stashed;
  EventLocalStorage::Parse(platform.files->Read(EventLocalStorage::Path()).value_or(""), stashed);
  // Must follow Parse, since the journal's lines add to or remove from the events that the stash
  // gave. A missing file counts as an empty one.
  EventLocalStorage::Replay(platform.files->Read(EventLocalStorage::JournalPath()).value_or(""), stashed);
  JsonValue::List events = EventsIn(ToJson(stashed));
  std::erase_if(events,
                [&](const JsonValue& event) { return !name.empty() && event["event_name"].Text() != name; });
  return events;
}

JsonValue::List SdkTest::EventsIn(const std::string& json) {
  return *JsonValue::Parse(json).As<JsonValue::List>();
}

std::string SdkTest::KeysOf(const JsonValue& object) {
  std::string keys;
  for (const auto& [key, value] : *object.As<JsonValue::Map>()) keys += (keys.empty() ? "" : " ") + key;
  return keys;
}

}  // namespace Tessaly::Sdk
