/*
 * Wraps the publisher's SDK: it starts the SDK once and forwards the game's events to it.
 * Initialize() creates the root and waits in a routine until the SDK reports that it is
 * initialised. Until then the Track methods drop their events without queueing them, so callers
 * need no check of their own but lose what comes too early. Events that are forwarded are also
 * logged.
 */
#include "analytics/telemetry/TessalyController.h"

#include <utility>

#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "platform/Log.h"
#include "publisher_sdk/TessalySdkRoot.h"
#include "standins/analytics/AttributionSdk.h"

namespace Sdk = Tessaly::Sdk;

namespace {

void Log(std::string_view format, const auto&... args) {
  platform::log::Info(engine::Format(format, args...));
}

// Reads the availability afresh for the log, apart from the value that the caller has just
// reported.
void LogAdOffer(std::string_view operation, const std::string& placement, Sdk::EventAdFormat adFormat) {
  Log("Tessaly {0}: placement:{1}, adFormat:{2}, isAdsAvailable:{3}", operation, placement, Name(adFormat),
      Mediation::IsRewardedAvailable());
}

}  // namespace

void TessalyController::Register(engine::Registry& types) {
  types.Class<TessalyController, Component>("TessalyController")
      .Property("Instance", &TessalyController::Instance)
      .Property("Ready", &TessalyController::Ready)
      .Property("LaunchedGame", &TessalyController::LaunchedGame);
}

TessalyController::TessalyController() = default;

// Defaulted here, where the included header makes TessalySdkRoot a complete type, as deleting the
// root requires.
TessalyController::~TessalyController() = default;

void TessalyController::OnCreate() {
  Singleton::OnCreate();
  Owner().KeepAcrossScenes();
}

// Once the root exists a further call does nothing, and its `onCompleted` is never called, even if
// the SDK is still starting.
void TessalyController::Initialize(std::function<void()> onCompleted) {
  if (!root) StartRoutine(RunInitialization(std::move(onCompleted)));
}

// Takes the callback by value, so that it lives in the coroutine across the wait; a reference
// could dangle by then.
engine::Routine TessalyController::RunInitialization(std::function<void()> onCompleted) {
  root = std::make_unique<Sdk::TessalySdkRoot>(Sdk::TessalySDKSettings::Load(),
                                               standins::AttributionSdk::DevKey(), "", "");
  // Subscribed before Start(), so that a configuration loaded during the start is not missed.
  root->OnConfigLoaded.Subscribe(this, &TessalyController::OnConfigLoaded);
  root->Start(true, true, std::nullopt);
  // Has no time limit: if the SDK never becomes ready, `onCompleted` is never called.
  co_await engine::Until([this] { return Ready(); });
  if (onCompleted) onCompleted();
}

void TessalyController::OnConfigLoaded(const Sdk::OptionalText& config, Sdk::ConfigLoadType loadType) {
  if (loadType != Sdk::ConfigLoadType::None) Log("Tessaly OnConfigLoaded:{0}", config);
}

// False rather than a crash before Initialize(), which lets the Track methods be called at any
// time.
bool TessalyController::Ready() const { return root && root->IsInitialized(); }

void TessalyController::TrackLaunch(const Sdk::JsonValue& hardCurrencyAmount,
                                    const Sdk::JsonValue& softCurrencyAmount, int levelNumber) {
  // Reports one launch at most. The order matters: exchange() runs only once the SDK is ready, so
  // a call that comes too early does not use up the launch. The first call after that gets false
  // back and goes on; the next gets true and returns.
  if (!Ready() || std::exchange(launchedGame, true)) return;
  Log("Tessaly TrackLaunch: hard:{0}, soft:{1}, levelNumber:{2}", hardCurrencyAmount, softCurrencyAmount,
      levelNumber);
  root->TrackLaunch(hardCurrencyAmount, softCurrencyAmount, levelNumber);
}

// `isLte` picks the SDK call, and the log marks that case with ProgressLte.
void TessalyController::TrackLevel(bool isLte, Text levelName, int levelNumber, bool levelEnd) {
  if (!Ready()) return;
  if (isLte) {
    root->TrackProgressLte(levelName, levelNumber, levelEnd);
  } else {
    root->TrackLevel(levelName, levelNumber, levelEnd);
  }
  Log("Tessaly TrackLevel{0}: levelName:{1}, levelNumber:{2}, levelEnd:{3}", isLte ? " ProgressLte" : "",
      levelName, levelNumber, levelEnd);
}

// Like the confirmation and click events below, reports whether a rewarded video is available,
// whatever `adFormat` says.
void TessalyController::TrackAdShow(Text placementName, PlacementType placementType, AdFormat adFormat) {
  if (!Ready()) return;
  root->TrackAdShow(placementName, placementType, adFormat, Mediation::IsRewardedAvailable());
  LogAdOffer("TrackAdShow", placementName, adFormat);
}

void TessalyController::TrackAdConfirmationWindow(Text placementName, PlacementType placementType,
                                                  AdFormat adFormat) {
  if (!Ready()) return;
  root->TrackAdConfirmationWindow(placementName, placementType, adFormat, Mediation::IsRewardedAvailable());
  LogAdOffer("TrackAdConfirmationWindow", placementName, adFormat);
}

void TessalyController::TrackAdClick(Text placementName, PlacementType placementType, AdFormat adFormat) {
  if (!Ready()) return;
  root->TrackAdClick(placementName, placementType, adFormat, Mediation::IsRewardedAvailable());
  LogAdOffer("TrackAdClick", placementName, adFormat);
}

void TessalyController::TrackAdStart(Text placementName, PlacementType placementType, AdFormat adFormat,
                                     Text network, Text adId) {
  if (!Ready()) return;
  // Read once, so that the report and the log agree even if the availability changes in between.
  const bool available = Mediation::IsRewardedAvailable();
  root->TrackAdStart(placementName, placementType, adFormat, network, adId, available);
  Log("Tessaly TrackAdStart: adFormat:{0}, network:{1}, adId:{2}, isAdsAvailable:{3}", Name(adFormat),
      network, adId, available);
}

void TessalyController::TrackAdFinish(Text placementName, PlacementType placementType, AdFormat adFormat,
                                      Text network, Text adId) {
  if (!Ready()) return;
  // Kept in a variable for the same reason as in TrackAdStart().
  const bool available = Mediation::IsRewardedAvailable();
  root->TrackAdFinish(placementName, placementType, adFormat, network, adId, available);
  Log("Tessaly TrackAdFinish: adFormat:{0}, network:{1}, adID:{2}, isAdsAvailable:{3}", Name(adFormat),
      network, adId, available);
}

// A product without a store id is reported with an empty one, and the placement type is Main for
// every purchase.
void TessalyController::TrackPurchase(const Inventory::Product& product, Text skuGroup) {
  if (!Ready()) return;
  const Sdk::OptionalText storeId = product.StoreSpecificID();
  // No money changes hands, so there is no transaction to name.
  root->TrackPurchase(product.ID(), storeId.value_or(""), "", "", PlacementType::Main, skuGroup);
  Log("Tessaly TrackPurchase: product:{0}, skuGroup:{1}", product.ID(), skuGroup);
}

void TessalyController::TrackCurrencyGet(Text placementName, PlacementType placementType,
                                         CurrencyType currencyType, Text currencyName, double value,
                                         double total) {
  if (!Ready()) return;
  root->TrackCurrencyGet(placementName, placementType, currencyType, currencyName, value, total);
  Log("Tessaly TrackCurrencyGet: placement:{0}, value:{1}, total:{2}", placementName, value, total);
}

// Takes its amounts as text, unlike TrackCurrencyGet(), and passes them on without parsing them.
void TessalyController::TrackCurrencySpend(Text placementName, PlacementType placementType,
                                           CurrencyType currencyType, Text currencyName, Text value,
                                           Text total, Text item) {
  if (!Ready()) return;
  root->TrackCurrencySpend(placementName, placementType, currencyType, currencyName, value, total, item);
  Log("Tessaly TrackCurrencySpend: placement:{0}, value:{1}, total:{2}", placementName, value, total);
}

void TessalyController::TrackOffer(OfferStatus offerStatus, Text offerId, Text sku, Text skuGroup,
                                   Text placement, PlacementType placementType) {
  if (!Ready()) return;
  root->TrackOffer(offerStatus, offerId, sku, skuGroup, placement, placementType);
  // Logs the status and sku only; the offer id, group and placement go to the SDK alone.
  Log("Tessaly TrackOffer: offerStatus:{0}, sku:{1}", Name(offerStatus), sku);
}
