#pragma once

#include <optional>
#include <string>

#include "publisher_sdk/events/EventData.h"
#include "publisher_sdk/identity/Attribution.h"

namespace Tessaly::Sdk {

/// Builds each kind of event, with the time, ids and level of the moment of the call.
class EventFactory {
public:
  using Text = const std::string&;

  explicit EventFactory(AppKnowledge& knowledge) : knowledge(knowledge) {}

  /// Makes `levelNumber` the current level.
  EventData GetSessionStartEvent(JsonValue hardCurrencyAmount, JsonValue softCurrencyAmount,
                                 int levelNumber) const;
  /// These two make `levelNumber` the current level, or the one after it when it has ended.
  EventData GetLevelEvent(Text levelName, int levelNumber, bool levelEnd) const;
  EventData GetProgressLteEvent(Text levelName, int levelNumber, bool levelEnd) const;
  EventData GetQuestEvent(QuestProgress status, int questId, Text questName, QuestType questType) const;
  EventData GetTutorialStepEvent(Text stepName, int stepIndex) const;
  EventData GetTutorialFinishEvent() const;

  EventData GetCurrencyGetEvent(Text placementName, EventPlacementType placementType,
                                EventCurrencyType currencyType, Text currencyName,
                                const CurrencyAmount& value, const CurrencyAmount& total) const;
  EventData GetCurrencySpendEvent(Text placementName, EventPlacementType placementType,
                                  EventCurrencyType currencyType, Text currencyName,
                                  const CurrencyAmount& value, const CurrencyAmount& total, Text item) const;
  EventData GetPurchaseEvent(Text sku, Text productId, Text transactionId, Text placementName,
                             EventPlacementType placementType, Text skuGroup) const;
  EventData GetUniquePuEvent(Text sku, Text productId, Text skuGroup) const;
  EventData GetOfferEvent(OfferStatus status, Text offerId, Text sku, Text skuGroup, Text placement,
                          EventPlacementType placementType) const;

  EventData GetAdShowEvent(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                           bool isAvailable) const;
  EventData GetAdClickEvent(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                            bool isAvailable) const;
  EventData GetAdConfirmationWindowEvent(Text placementName, EventPlacementType placementType,
                                         EventAdFormat adFormat, bool isAvailable) const;
  EventData GetAdStartEvent(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                            Text network, Text adId, bool isAvailable) const;
  EventData GetAdFinishEvent(Text placementName, EventPlacementType placementType, EventAdFormat adFormat,
                             Text network, Text adId, bool isAvailable) const;
  EventData GetRewardedVideoEvent(Text placement, Text errorId, int errorCode, Text network) const;

  /// Throws when `trackedData` repeats a key that every event has.
  EventData GetCustomEvent(Text eventName, Text subtype, const JsonValue::Map& trackedData) const;
  EventData GetHeartBeatEvent() const;
  EventData GetFocusEvent(FocusReason reason, UtcTime startFocusTime, UtcTime endFocusTime) const;
  EventData GetInstallEvent(const Attribution& attribution) const;
  EventData GetConfigCalverEvent(Text md5) const;

  /// The body of the request that opens a session.
  EventData GetStartEvent() const;
  /// The same for a run that began offline, and so has made up its own session.
  EventData GetLocalStartEvent() const;
  /// The query of the configuration request.
  EventData GetConfigEvent(const std::optional<Attribution>& info) const;

private:
  EventData Named(Text eventName) const;
  EventData Level(Text eventName, Text levelName, int levelNumber, bool levelEnd) const;
  EventData Ad(EventAdAction action, Text placementName, EventPlacementType placementType,
               EventAdFormat adFormat) const;
  EventData Device() const;

  AppKnowledge& knowledge;
};

}  // namespace Tessaly::Sdk
