/*
 * Settles which rewarded ad unit to show: the cached answer is applied first and then the
 * server's, which also replaces the cache. Init starts Run, which probes for a server, applies the
 * cached token and awaits Request. Both answers end in Apply, which writes the static fixedID that
 * GetUnitId reads, so instances share the outcome.
 */
#include "publisher_sdk/segmentation/Segmentation.h"

#include <utility>

#include "engine/scene/Guarded.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "publisher_sdk/requests/WebRequest.h"
#include "standins/analytics/DeviceIdentity.h"

namespace Tessaly::Sdk::Ads {
namespace {

constexpr const char* CacheKey = "config";
constexpr std::size_t UnitLength = 16;

platform::Preferences& Preferences() { return *platform::Current().preferences; }

}  // namespace

std::optional<Segmentation::RequestToken> Segmentation::RequestToken::Parse(const std::string& json) {
  const JsonValue answer = JsonValue::TryParse(json);
  if (!answer.As<JsonValue::Map>()) return std::nullopt;
  // A missing or non-boolean "exists" counts as false, so such an answer can set the unit but not
  // raise the event.
  const bool* exists = answer["exists"].As<bool>();
  return RequestToken{answer["ad_unit"].Text(), exists && *exists, answer["request_id"].Text()};
}

std::string Segmentation::RequestToken::ToJson() const {
  return JsonValue(JsonValue::Map{{"ad_unit", adUnit}, {"exists", exists}, {"request_id", requestId}})
      .ToJson();
}

Segmentation::Segmentation(std::string rewardedAdsId, std::string appId, TessalySdkRoot& root)
    : rewardedAdUnitId(std::move(rewardedAdsId)), appID(std::move(appId)), root(root) {
  instance = this;
}

void Segmentation::Init(std::function<void()> completeCallback, std::string adId) {
  routines.Start(Run(std::move(completeCallback), std::move(adId)));
}

engine::Routine Segmentation::Run(std::function<void()> completeCallback, std::string adId) {
  const OptionalText server = co_await FindServer();
  // Read only once the probes are over; until then GetUnitId gives the default, or a unit that an
  // earlier instance left in fixedID.
  if (const auto cached = RequestToken::Parse(Preferences().GetString(CacheKey))) Apply(*cached);
  if (server) {
    // Request catches its own failures, so completeCallback below still runs after one, though not
    // before the request has ended.
    co_await Request(*server + Target(adId));
  } else if (!serverAddresses.empty()) {
    platform::log::Error("MediationError: no server answered");
  }
  if (completeCallback) completeCallback();
}

engine::Task<OptionalText> Segmentation::FindServer() const {
  for (const std::string& address : serverAddresses) {
    if (co_await Probe(address)) co_return address;
  }
  co_return std::nullopt;
}

engine::Routine Segmentation::Request(std::string url) {
  platform::log::Info("Segmentation URL: " + url);
  platform::log::Info("Requesting Mediation: \n" + url);
  try {
    const platform::HttpRequest request{
        .url = url, .headers = VersionHeaders(), .timeout = GetTimeoutSeconds};
    const auto response = co_await Await(WebRequest(request));
    platform::log::Info("Mediation Success: " + response.body);
    if (const auto unit = RequestToken::Parse(response.body)) {
      // Stored even when Apply will find the unit unusable. An answer that is no JSON object
      // changes neither the cache nor the unit.
      Preferences().SetString(CacheKey, unit->ToJson());
      Preferences().Save();
      Apply(*unit);
    }
  } catch (const std::exception& error) {
    platform::log::Error(std::string("MediationError: ") + error.what());
  }
}

std::string Segmentation::Target(const std::string& adId) const {
  const AppKnowledge& knowledge = root.AppKnowledge();
  EventData query(knowledge);
  query.BundleId()
      .Add("platform", standins::device::PlatformName)
      .Add("app_id", appID)
      .Add("idfa", adId)
      .DeviceName()
      .Add("session_id", knowledge.SessionId.value_or(""))
      .UniqueDeviceId()
      .Add("tsly_id", knowledge.TessalyId().value_or(""));
  return "v3/node/" + platform::EscapeUrl(knowledge.NodeId.value_or("")) + query.ToGetQuery();
}

void Segmentation::Apply(const RequestToken& unit) {
  // The length is that of the decoded text, not of its bytes. A 15-character unit puts the default
  // back, even over a usable one set before; a 16-character unit is taken, yet announced only if
  // `exists` is true.
  const bool isUsable = unit.adUnit && engine::utf8::Decode(*unit.adUnit).size() == UnitLength;
  fixedID = isUsable ? *unit.adUnit : rewardedAdUnitId;
  if (isUsable && unit.exists) engine::Guarded([&] { OnIdRedefined.Raise(*unit.adUnit); });
}

}  // namespace Tessaly::Sdk::Ads
