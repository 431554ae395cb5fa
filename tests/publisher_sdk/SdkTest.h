#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "publisher_sdk/FakePublisher.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"

namespace Tessaly::Sdk {

/// The SDK with its six addresses on a fake network, whose publisher answers unless `trouble` does.
class SdkTest : public EngineTest {
protected:
  using Request = platform::HttpRequest;
  using Response = platform::HttpResponse;
  using Trouble = std::optional<Response>;

  SdkTest();

  /// Gives every service these addresses; empty ones are absent.
  void SetAddresses(const std::string& primary, const std::string& fallback);
  /// Ends the run without warning, and makes the next one's root.
  void Construct();
  /// The same, then starts the SDK as the game does and lets it settle.
  void Launch(double seconds = 2);
  /// Requests whose address contains `text` get this answer.
  void Fail(const std::string& text, const Response& response = {500});
  void Track(int count);

  std::vector<Request> Sent(const std::string& text) const;
  /// The events that the stash and its journal hold, as the next run reads them: all, or those of one name.
  JsonValue::List Stashed(const std::string& name = "") const;
  static JsonValue::List EventsIn(const std::string& json);
  /// The object's keys, separated by blanks.
  static std::string KeysOf(const JsonValue& object);

  FakePublisher publisher;
  std::function<Trouble(const Request&)> trouble;
  support::FakeHttp* http = &support::FakeHttp::Install();
  std::optional<TessalySdkRoot> sdk;
};

}  // namespace Tessaly::Sdk
