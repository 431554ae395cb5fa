/*
 * Turns each report from the game into an event built by `events` and hands it to `SendEvent` or
 * `SendEventForced`, which the derived class supplies; `TessalySdkRoot` passes both on to its
 * network. Purchases and heartbeats take the forced way, the rest the ordinary one. What must be
 * remembered between calls, such as whether the unique purchase is still due, is asked of
 * `knowledge`.
 */
#include "publisher_sdk/Tracker.h"

#include <exception>
#include <utility>

#include "publisher_sdk/Logger.h"

namespace Tessaly::Sdk {

Tracker::Tracker(TessalySDKSettings settings, Text store) : knowledge(std::move(settings), store) {}

void Tracker::TrackLaunch(JsonValue hardCurrencyAmount, JsonValue softCurrencyAmount, int levelNumber) {
  SendEvent(
      events.GetSessionStartEvent(std::move(hardCurrencyAmount), std::move(softCurrencyAmount), levelNumber));
}

void Tracker::TrackLevel(Text levelName, int levelNumber, bool levelEnd) {
  SendEvent(events.GetLevelEvent(levelName, levelNumber, levelEnd));
}

void Tracker::TrackProgressLte(Text levelName, int levelNumber, bool levelEnd) {
  SendEvent(events.GetProgressLteEvent(levelName, levelNumber, levelEnd));
}

void Tracker::TrackQuest(QuestProgress status, int questId, Text questName, QuestType questType) {
  // An exception from building or sending a quest event ends here as a log line. The other methods
  // let theirs through to the caller.
  try {
    SendEvent(events.GetQuestEvent(status, questId, questName, questType));
  } catch (const std::exception& error) {
    // Goes to the platform's log directly, so the line lacks the prefix that `Logger` adds.
    platform::log::Error(error.what());
  }
}

void Tracker::TrackCurrencyGet(Text placementName, EventPlacementType placementType,
                               EventCurrencyType currencyType, Text currencyName, const CurrencyAmount& value,
                               const CurrencyAmount& total) {
  SendEvent(
      events.GetCurrencyGetEvent(placementName, placementType, currencyType, currencyName, value, total));
}

void Tracker::TrackCurrencySpend(Text placementName, EventPlacementType placementType,
                                 EventCurrencyType currencyType, Text currencyName,
                                 const CurrencyAmount& value, const CurrencyAmount& total, Text item) {
  SendEvent(events.GetCurrencySpendEvent(placementName, placementType, currencyType, currencyName, value,
                                         total, item));
}

void Tracker::TrackPurchase(Text sku, Text productId, Text transactionId, Text placementName,
                            EventPlacementType placementType, Text skuGroup) {
  // While the unique purchase is still due, one call sends two events: this one forced, then
  // `unique_pu` the ordinary way. Should this one throw, the second is neither sent nor noted.
  SendEventForced(
      events.GetPurchaseEvent(sku, productId, transactionId, placementName, placementType, skuGroup));
  TrackUniquePurchase(sku, productId, skuGroup);
}

void Tracker::TrackUniquePurchase(Text sku, Text productId, Text skuGroup) {
  if (!knowledge.NeedToTrackUniquePurchase()) return;
  TrackCustomEvent("unique_pu", {{"sku", sku}, {"productID", productId}, {"sku_group", skuGroup}}, "");
  // Noted after the event is handed over, so that an exception on the way leaves it still due.
  knowledge.NotifyUniquePuTracked();
}

// Four neighbouring arguments share the type `Text`, so the compiler will not notice two of them
// swapped. Keep the order in step with `GetOfferEvent`.
void Tracker::TrackOffer(OfferStatus status, Text offerId, Text sku, Text skuGroup, Text placement,
                         EventPlacementType placementType) {
  SendEvent(events.GetOfferEvent(status, offerId, sku, skuGroup, placement, placementType));
}

void Tracker::TrackAdShow(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                          bool isAdsAvailable) {
  SendEvent(events.GetAdShowEvent(placementName, placementType, adFormat, isAdsAvailable));
}

void Tracker::TrackAdConfirmationWindow(Text placementName, EventPlacementType placementType,
                                        EventAdFormat adFormat, bool isAdsAvailable) {
  // Logged on every call. The event still goes out as its own kind and is not turned into a click.
  Logger::LogWarning("TrackAdConfirmationWindow is deprecated. Use TrackAdClick instead.");
  SendEvent(events.GetAdConfirmationWindowEvent(placementName, placementType, adFormat, isAdsAvailable));
}

void Tracker::TrackAdClick(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                           bool isAdsAvailable) {
  SendEvent(events.GetAdClickEvent(placementName, placementType, adFormat, isAdsAvailable));
}

// Start and finish also carry the network and the ad's id, which the show and click events do
// without.
void Tracker::TrackAdStart(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                           Text network, Text adId, bool isAdsAvailable) {
  SendEvent(events.GetAdStartEvent(placementName, placementType, adFormat, network, adId, isAdsAvailable));
}

void Tracker::TrackAdFinish(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                            Text network, Text adId, bool isAdsAvailable) {
  SendEvent(events.GetAdFinishEvent(placementName, placementType, adFormat, network, adId, isAdsAvailable));
}

void Tracker::TrackCustomEvent(Text eventName, const JsonValue::Map& trackedData, Text subtype) {
  // `GetCustomEvent` takes the subtype before the data, the reverse of this method's own order.
  SendEvent(events.GetCustomEvent(eventName, subtype, trackedData));
}

void Tracker::TrackHeartBeat() { SendEventForced(events.GetHeartBeatEvent()); }

}  // namespace Tessaly::Sdk
