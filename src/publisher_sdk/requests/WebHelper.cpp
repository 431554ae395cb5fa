#include "publisher_sdk/requests/WebHelper.h"

#include <stdexcept>
#include <utility>

#include "platform/Digest.h"
#include "publisher_sdk/Logger.h"
#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/requests/Addresses.h"
#include "publisher_sdk/requests/WebRequest.h"

namespace Tessaly::Sdk {
namespace {

constexpr const char* UserAgentPrefix = "TessalySDK_";

}  // namespace

platform::HttpHeaders VersionHeaders() {
  const std::string agent = UserAgentPrefix + std::string(SdkVersion);
  return {{"sdk_version", agent}, {"user-agent", agent}};
}

Token::Token(const std::string& secret, bool dated) {
  const std::string now = dated ? RoundTripText(UtcNow()) : "";
  token = platform::Hex(platform::Sha256(secret + now.substr(0, now.find('T'))));
}

WebHelper::WebHelper(Token token, std::string uri, int timeout, std::string proxyUri)
    : token(std::move(token)), uri(std::move(uri)), timeout(timeout), proxyUri(std::move(proxyUri)) {}

WebHelper::Request WebHelper::CreatePostRequest(Text target, Text json) const {
  Request request = Build(Uri(), target, nullptr);
  if (!request) return request;
  request->method = "POST";
  request->body = json;
  request->timeout = timeout;
  Logger::LogVerbose("Requesting " + request->url + " with json " + json);
  return request;
}

WebHelper::Request WebHelper::CreatePostRequest(Text target, const EventData& data) const {
  return CreatePostRequest(target, data.ToJson());
}

WebHelper::Request WebHelper::CreateGetRequest(Text target, const EventData& data,
                                               const OptionalText& blocksHash) const {
  Request request = BuildGet(Uri(), target, &data);
  if (request && !IsNullOrEmpty(blocksHash)) request->headers.emplace_back("CacheTag", *blocksHash);
  return request;
}

WebHelper::Request WebHelper::CreateGetQueryRequest(Text target, const EventData& data) const {
  return BuildGet(uri, target, &data);
}

WebHelper::Request WebHelper::CreateGetRequest(Text target, Text json) const {
  Request request = BuildGet(uri, target, nullptr);
  if (request) request->body = json;
  return request;
}

WebHelper::Request WebHelper::Build(Text base, Text target, const EventData* query) const {
  try {
    if (base.empty()) throw std::invalid_argument("There is no address for " + target);
    platform::HttpRequest request{
        .url = Resolve(base, target) + (query ? query->ToGetQuery() : ""),
        .headers = {{"Content-Type", "application/json; charset=UTF-8"}, {"token", token.ToString()}},
        .timeout = GetTimeoutSeconds};
    for (const auto& header : VersionHeaders()) request.headers.push_back(header);
    return request;
  } catch (const std::invalid_argument& error) {
    platform::log::Error(error.what());
    return std::nullopt;
  }
}

WebHelper::Request WebHelper::BuildGet(Text base, Text target, const EventData* query) const {
  Request request = Build(base, target, query);
  if (request) Logger::LogVerbose("Requesting " + request->url);
  return request;
}

}  // namespace Tessaly::Sdk
