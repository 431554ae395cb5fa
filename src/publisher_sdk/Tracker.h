#pragma once

#include <string>

#include "publisher_sdk/events/EventFactory.h"
#include "publisher_sdk/identity/AppKnowledge.h"

namespace Tessaly::Sdk {

/// What a game can report. Any of it may be called at any time: the event is built at once and sent later.
class Tracker : public IAppKnowledgeProvider {
public:
  using Text = const std::string&;

  Tracker(const Tracker&) = delete;
  Tracker& operator=(const Tracker&) = delete;

  Sdk::AppKnowledge& AppKnowledge() final { return knowledge; }
  const Sdk::EventFactory& EventFactory() const { return events; }

  void TrackLaunch(JsonValue hardCurrencyAmount, JsonValue softCurrencyAmount, int levelNumber);
  void TrackLevel(Text levelName, int levelNumber, bool levelEnd);
  void TrackProgressLte(Text levelName, int levelNumber, bool levelEnd);
  /// Logs its errors instead of throwing them.
  void TrackQuest(QuestProgress status, int questId, Text questName, QuestType questType);

  void TrackCurrencyGet(Text placementName, EventPlacementType placementType, EventCurrencyType currencyType,
                        Text currencyName, const CurrencyAmount& value, const CurrencyAmount& total);
  void TrackCurrencySpend(Text placementName, EventPlacementType placementType,
                          EventCurrencyType currencyType, Text currencyName, const CurrencyAmount& value,
                          const CurrencyAmount& total, Text item);
  /// Sent without waiting for the send interval.
  void TrackPurchase(Text sku, Text productId, Text transactionId, Text placementName,
                     EventPlacementType placementType, Text skuGroup);
  /// Reports only the installation's first purchase.
  void TrackUniquePurchase(Text sku, Text productId, Text skuGroup);
  void TrackOffer(OfferStatus status, Text offerId, Text sku, Text skuGroup, Text placement,
                  EventPlacementType placementType);

  void TrackAdShow(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                   bool isAdsAvailable);
  void TrackAdConfirmationWindow(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                                 bool isAdsAvailable);
  void TrackAdClick(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                    bool isAdsAvailable);
  void TrackAdStart(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                    Text network, Text adId, bool isAdsAvailable);
  void TrackAdFinish(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                     Text network, Text adId, bool isAdsAvailable);

  void TrackCustomEvent(Text eventName, const JsonValue::Map& trackedData, Text subtype);
  /// Sent without waiting for the send interval.
  void TrackHeartBeat();

protected:
  Tracker(TessalySDKSettings settings, Text store);

  virtual void SendEvent(EventData event) = 0;
  virtual void SendEventForced(EventData event) = 0;

  Sdk::AppKnowledge knowledge;
  Sdk::EventFactory events{knowledge};
};

}  // namespace Tessaly::Sdk
