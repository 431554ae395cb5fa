/*
 * Holds the longer bodies of the unregistered back-ends. The telemetry one owns an SDK root that
 * exists from Initialize on; events tracked before then are dropped.
 */
#include "analytics/backends/RetiredBackEnds.h"

#include "publisher_sdk/TessalySdkRoot.h"
#include "standins/analytics/AttributionSdk.h"

namespace Pellum {

namespace Sdk = Tessaly::Sdk;

void AdjustAnalytics::Initialize(OnComplete onComplete) {
  Logger::Error(Name(), "This back-end is not enabled");
  // Completion is reported although nothing started, because a launch would wait for it.
  onComplete(*this);
}

void DevToDevAnalytics::LogEarnCurrency(const CurrencyReport& report) {
  const EventParameters params{{"Hard Value", std::to_string(report.amount)},
                               {"Currency", report.currency},
                               {"Placement", report.context},
                               {"ID", report.id}};
  // The LogEvent reached here is the silent one, so the report ends there unless a subclass
  // overrides it.
  LogEvent(report.name, std::nullopt, params.With(report.extras));
}

// The constructor and destructor are defined here, where TessalySdkRoot is a complete type, as its
// unique_ptr requires.
TessalyAnalytics::TessalyAnalytics() = default;

TessalyAnalytics::~TessalyAnalytics() = default;

// Having a root is not enough: it must also have finished its own start.
bool TessalyAnalytics::Ready() const { return root && root->IsInitialized(); }

void TessalyAnalytics::Initialize(OnComplete /*onComplete*/) {
  root = std::make_unique<Sdk::TessalySdkRoot>(Sdk::TessalySDKSettings::Load(),
                                               standins::AttributionSdk::DevKey(), "", "");
}

void TessalyAnalytics::LogEvent(Text name, std::optional<float> /*value*/, const EventParameters& params) {
  Sdk::JsonValue::Map data;
  // An empty text is sent as a default JsonValue, not as an empty string.
  for (const auto& [key, text] : params.All())
    data.emplace_back(key, text.empty() ? Sdk::JsonValue() : Sdk::JsonValue(text));
  if (root) root->TrackCustomEvent(name, data, "");
}

void TessalyAnalytics::TrackAdFinish(Text placementName, Sdk::EventPlacementType placementType,
                                     Sdk::EventAdFormat adFormat, Text network, Text adId) {
  if (root)
    root->TrackAdFinish(placementName, placementType, adFormat, network, adId,
                        Mediation::IsRewardedAvailable());
}

}  // namespace Pellum
