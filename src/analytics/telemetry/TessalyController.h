/*
 * Fronts the telemetry SDK for the game: it owns the SDK's root object, has it started through
 * `Initialize`, and offers typed calls that report launches, levels, ads, purchases, currency and
 * offers. Callers reach the one instance through `Singleton` and need not touch the SDK's root to
 * report something. Start-up runs as a routine, so it can spread over several frames, and `Ready`
 * is there to be asked meanwhile.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/wiring/Singleton.h"
#include "monetisation/store/Inventory.h"
#include "publisher_sdk/events/EventEnums.h"
#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {
// Named only, which is why the destructor must be defined where the full type is known:
// `unique_ptr` cannot delete an incomplete type.
class TessalySdkRoot;
}

/// The game's one holder of the telemetry SDK. A report made before the SDK is ready is dropped.
class TessalyController : public Singleton<TessalyController> {
public:
  using Text = const std::string&;
  using PlacementType = Tessaly::Sdk::EventPlacementType;
  using AdFormat = Tessaly::Sdk::EventAdFormat;
  using CurrencyType = Tessaly::Sdk::EventCurrencyType;
  using OfferStatus = Tessaly::Sdk::OfferStatus;

  static void Register(engine::Registry& types);

  TessalyController();
  ~TessalyController() override;

  /// Only the first call does anything. `onCompleted` may run before it returns.
  void Initialize(std::function<void()> onCompleted);
  /// None before `Initialize`.
  Tessaly::Sdk::TessalySdkRoot* Root() const { return root.get(); }
  bool Ready() const;
  bool LaunchedGame() const { return launchedGame; }

  /// Reported once a process.
  void TrackLaunch(const Tessaly::Sdk::JsonValue& hardCurrencyAmount,
                   const Tessaly::Sdk::JsonValue& softCurrencyAmount, int levelNumber);
  // `Text` is a reference, so a string made for the call lives only until the call returns;
  // whatever is kept for longer has to be copied.
  void TrackLevel(bool isLte, Text levelName, int levelNumber, bool levelEnd);

  void TrackAdShow(Text placementName, PlacementType placementType, AdFormat adFormat);
  void TrackAdConfirmationWindow(Text placementName, PlacementType placementType, AdFormat adFormat);
  void TrackAdClick(Text placementName, PlacementType placementType, AdFormat adFormat);
  void TrackAdStart(Text placementName, PlacementType placementType, AdFormat adFormat, Text network,
                    Text adId);
  void TrackAdFinish(Text placementName, PlacementType placementType, AdFormat adFormat, Text network,
                     Text adId);

  void TrackPurchase(const Inventory::Product& product, Text skuGroup);
  void TrackCurrencyGet(Text placementName, PlacementType placementType, CurrencyType currencyType,
                        Text currencyName, double value, double total);
  // Unlike `TrackCurrencyGet`, this takes the value and the total as text, so the caller does the
  // formatting.
  void TrackCurrencySpend(Text placementName, PlacementType placementType, CurrencyType currencyType,
                          Text currencyName, Text value, Text total, Text item);
  void TrackOffer(OfferStatus offerStatus, Text offerId, Text sku, Text skuGroup, Text placement,
                  PlacementType placementType);

private:
  void OnCreate() override;
  // Takes the callback by value on purpose: a coroutine keeps its own copy across its waits, where
  // a reference could outlive what it refers to.
  engine::Routine RunInitialization(std::function<void()> onCompleted);
  void OnConfigLoaded(const Tessaly::Sdk::OptionalText& config, Tessaly::Sdk::ConfigLoadType loadType);

  // The sole owner. `Root` lends a plain pointer, which must not be deleted or kept beyond this
  // object.
  std::unique_ptr<Tessaly::Sdk::TessalySdkRoot> root;
  bool launchedGame = false;
};
