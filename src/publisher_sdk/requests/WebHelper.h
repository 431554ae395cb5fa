#pragma once

#include <optional>
#include <string>

#include "platform/Http.h"
#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {

class EventData;

inline constexpr const char* SdkVersion = "1.0.10";

/// The headers by which the SDK introduces itself.
platform::HttpHeaders VersionHeaders();

/// Proves to the publisher which application is calling. Never log it.
class Token {
public:
  /// A dated token holds for the current UTC day only.
  explicit Token(const std::string& secret, bool dated = false);

  const std::string& ToString() const { return token; }

private:
  std::string token;
};

/// Builds the requests to one service. One that cannot be built is logged, and comes back as nothing.
class WebHelper {
public:
  using Request = std::optional<platform::HttpRequest>;
  using Text = const std::string&;

  WebHelper(Token token, std::string uri, int timeout, std::string proxyUri = "");

  /// The fallback while `UseProxy` is set.
  Text Uri() const { return UseProxy ? proxyUri : uri; }
  void SetUri(Text value) { uri = value; }

  // Whatever a target holds that came from a server must be percent-encoded.
  Request CreatePostRequest(Text target, Text json) const;
  Request CreatePostRequest(Text target, const EventData& data) const;
  Request CreateGetRequest(Text target, const EventData& data, const OptionalText& blocksHash) const;
  /// These two never use the fallback.
  Request CreateGetQueryRequest(Text target, const EventData& data) const;
  Request CreateGetRequest(Text target, Text json) const;

  bool UseProxy = false;

private:
  Request Build(Text base, Text target, const EventData* query) const;
  Request BuildGet(Text base, Text target, const EventData* query) const;

  Token token;
  std::string uri;
  int timeout;  ///< Seconds, for a POST.
  std::string proxyUri;
};

}  // namespace Tessaly::Sdk
