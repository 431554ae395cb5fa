/*
 * Turns what happens in a game into events: each public method picks a name, adds the fields of
 * its kind and returns the EventData, sending nothing itself. Most go through Named, so the
 * default parameters come before the particular ones. Session starts and level events also write
 * the player's progress into the shared AppKnowledge; the methods can be const because that covers
 * the reference and not the object behind it. Since an event is built from the knowledge of the
 * moment, the order of these calls matters. The bodies and queries of requests carry no event
 * name.
 */
#include "publisher_sdk/events/EventFactory.h"

#include <utility>

#include "publisher_sdk/Logger.h"
#include "publisher_sdk/identity/AppKnowledge.h"

namespace Tessaly::Sdk {

EventData EventFactory::GetSessionStartEvent(JsonValue hardCurrencyAmount, JsonValue softCurrencyAmount,
                                             int levelNumber) const {
  // Comes before Named, so that the event is built with the new level. Only the number changes
  // here; the level name saved earlier stays.
  knowledge.SetLevelNumber(levelNumber);
  return Named("launch")
      .CurreciesAmount(std::move(hardCurrencyAmount), std::move(softCurrencyAmount))
      .Store();
}

EventData EventFactory::GetLevelEvent(Text levelName, int levelNumber, bool levelEnd) const {
  return Level("level", levelName, levelNumber, levelEnd);
}

// Shares the saved level with GetLevelEvent: whichever of the two is called last decides the
// current number and name.
EventData EventFactory::GetProgressLteEvent(Text levelName, int levelNumber, bool levelEnd) const {
  return Level("progress_lte", levelName, levelNumber, levelEnd);
}

EventData EventFactory::GetQuestEvent(QuestProgress status, int questId, Text questName,
                                      QuestType questType) const {
  return Named("quest").QuestData(status, questId, questName, questType);
}

EventData EventFactory::GetTutorialStepEvent(Text stepName, int stepIndex) const {
  return Named("tutorial").TutorialData(stepName, stepIndex);
}

EventData EventFactory::GetTutorialFinishEvent() const { return Named("tutorial_finish"); }

// The amounts go on as the caller gives them. The event name, and not a sign set here, tells a
// gain from a spend.
EventData EventFactory::GetCurrencyGetEvent(Text placementName, EventPlacementType placementType,
                                            EventCurrencyType currencyType, Text currencyName,
                                            const CurrencyAmount& value, const CurrencyAmount& total) const {
  return Named("currency_get")
      .Placement(placementName, placementType)
      .CurrencyChangeAmount(currencyType, currencyName, value, total);
}

EventData EventFactory::GetCurrencySpendEvent(Text placementName, EventPlacementType placementType,
                                              EventCurrencyType currencyType, Text currencyName,
                                              const CurrencyAmount& value, const CurrencyAmount& total,
                                              Text item) const {
  return Named("currency_spend")
      .Placement(placementName, placementType)
      .CurrencyChangeAmount(currencyType, currencyName, value, total)
      .ItemPurchasedByCurrency(item);
}

EventData EventFactory::GetPurchaseEvent(Text sku, Text productId, Text transactionId, Text placementName,
                                         EventPlacementType placementType, Text skuGroup) const {
  return Named("purchase")
      .PurchaseData(sku, productId, transactionId, skuGroup)
      .Placement(placementName, placementType);
}

// Building this event does not mark the purchase as tracked. The caller has to consult
// NeedToTrackUniquePurchase and call NotifyUniquePuTracked.
EventData EventFactory::GetUniquePuEvent(Text sku, Text productId, Text skuGroup) const {
  return Named("unique_pu").UniquePuData(sku, productId, skuGroup);
}

EventData EventFactory::GetOfferEvent(OfferStatus status, Text offerId, Text sku, Text skuGroup,
                                      Text placement, EventPlacementType placementType) const {
  return Named("offer").Offer(status, offerId, sku, skuGroup).Placement(placement, placementType);
}

// Showing, clicking, confirming, starting and finishing an ad all give an event of the same name,
// built by Ad; the action field tells them apart.
EventData EventFactory::GetAdShowEvent(Text placementName, EventPlacementType placementType,
                                       EventAdFormat adFormat, bool isAvailable) const {
  return Ad(EventAdAction::Show, placementName, placementType, adFormat).AdsAvailable(isAvailable);
}

EventData EventFactory::GetAdClickEvent(Text placementName, EventPlacementType placementType,
                                        EventAdFormat adFormat, bool isAvailable) const {
  return Ad(EventAdAction::Click, placementName, placementType, adFormat).AdsAvailable(isAvailable);
}

EventData EventFactory::GetAdConfirmationWindowEvent(Text placementName, EventPlacementType placementType,
                                                     EventAdFormat adFormat, bool isAvailable) const {
  return Ad(EventAdAction::ConfirmationWindow, placementName, placementType, adFormat)
      .AdsAvailable(isAvailable);
}

EventData EventFactory::GetAdStartEvent(Text placementName, EventPlacementType placementType,
                                        EventAdFormat adFormat, Text network, Text adId,
                                        bool isAvailable) const {
  return Ad(EventAdAction::Start, placementName, placementType, adFormat)
      .AdData(network, adId)
      .AdsAvailable(isAvailable);
}

EventData EventFactory::GetAdFinishEvent(Text placementName, EventPlacementType placementType,
                                         EventAdFormat adFormat, Text network, Text adId,
                                         bool /*isAvailable*/) const {
  return Ad(EventAdAction::Finish, placementName, placementType, adFormat).AdData(network, adId);
}

// Errors of rewarded videos have an event name of their own and bypass Ad, so they get no ad
// action, placement type or format from here.
EventData EventFactory::GetRewardedVideoEvent(Text placement, Text errorId, int errorCode,
                                              Text network) const {
  return Named("rv_error").RewardedVideoError(placement, errorId, errorCode, network);
}

EventData EventFactory::GetCustomEvent(Text eventName, Text subtype,
                                       const JsonValue::Map& trackedData) const {
  // The event's own name is the fixed "custom", and the caller's name becomes the value of
  // event_type. Named would put the default parameters straight after the name; here the type and
  // subtype go ahead of them and the caller's data comes last.
  return EventData(knowledge, "custom")
      .Add("event_type", eventName)
      .Add("event_subtype", subtype)
      .DefaultParams()
      .Add(trackedData);
}

EventData EventFactory::GetHeartBeatEvent() const { return Named("heart_beat"); }

EventData EventFactory::GetFocusEvent(FocusReason reason, UtcTime startFocusTime,
                                      UtcTime endFocusTime) const {
  return Named("focus").Focus(reason, startFocusTime, endFocusTime);
}

// Like the unique purchase, this leaves the saved install flag alone; NotifyInstallTracked is a
// separate step for the caller.
EventData EventFactory::GetInstallEvent(const Attribution& attribution) const {
  return Named("install").InstallerName().AttributionData(attribution);
}

EventData EventFactory::GetConfigCalverEvent(Text md5) const {
  // With the default configuration the version is derived from the app's: bundle version 1.4.0
  // gives "default_1.4.0". Otherwise it is the known ConfigCalver, which may be nothing.
  const OptionalText calver =
      knowledge.IsDefaultConfig ? "default_" + knowledge.BundleVersion() : knowledge.ConfigCalver;
  // Built without Named because the version and checksum go before the default parameters, and the
  // load type after them.
  return EventData(knowledge, "config").ConfigCalver(calver).MD5(md5).DefaultParams().ConfigLoadType();
}

EventData EventFactory::GetStartEvent() const { return Device().UniqueDeviceId(); }

// Adds the session id and the time of creation to the same device fields that GetStartEvent uses,
// so a field added to Device reaches both bodies.
EventData EventFactory::GetLocalStartEvent() const {
  return Device().SessionId().GeneratedAt().UniqueDeviceId();
}

EventData EventFactory::GetConfigEvent(const std::optional<Attribution>& info) const {
  EventData query(knowledge);
  // The result of this chain is dropped and query itself is returned, so the code relies on each
  // call changing the object in place.
  query.AppId()
      .TessalyId()
      .BundleVersion()
      .AppsFlyerId()
      .Platform()
      .SessionId()
      .TimeZone()
      .DeviceLanguage()
      .DeviceName();
  // Without info the attribution fields are not added at all. With it, a missing value becomes an
  // empty text and not nothing: if only afAd is known, the other two are sent as "".
  if (info)
    query.AttributionData({info->afAd.value_or(""), info->afAdId.value_or(""), info->campaign.value_or("")});

  // Tests whether afAd is present, not whether it has content: an empty text still logs "info has
  // afAd".
  const std::string state = !info ? "info is null" : info->afAd ? "info has afAd" : "info has no afAd";
  Logger::LogVerbose("Config event info afAd: " + state);
  Logger::LogVerbose("Config event info values:" + (info ? info->ToString() + ' ' : ""));
  return query;
}

// The common start of named events. A field added to DefaultParams reaches every event built here,
// and the custom and configuration events too, as they call it themselves.
EventData EventFactory::Named(Text eventName) const {
  return EventData(knowledge, eventName).DefaultParams();
}

// The level is set first so that the event is built with it, even if the saved level was another
// one.
EventData EventFactory::Level(Text eventName, Text levelName, int levelNumber, bool levelEnd) const {
  knowledge.SetLevel(levelNumber, levelName);
  EventData event = Named(eventName).LevelName(levelName).LevelEnd(levelEnd);
  // Moves on only after the event is built. When level 7 ends, the event still belongs to 7, while
  // 8 is saved for what follows. The name of level 7 stays until the next level event replaces it.
  if (levelEnd) knowledge.SetLevel(levelNumber + 1, levelName);
  return event;
}

// Availability and the network's data are left to the callers, since not every action carries
// them.
EventData EventFactory::Ad(EventAdAction action, Text placementName, EventPlacementType placementType,
                           EventAdFormat adFormat) const {
  return Named("offer_iaa").AdAction(action).Placement(placementName, placementType).AdFormat(adFormat);
}

// Uses the constructor without an event name, as the result is the body of a request and not an
// event in a batch.
EventData EventFactory::Device() const {
  return EventData(knowledge)
      .DeviceName()
      .Platform()
      .Store()
      .BundleId()
      .BundleVersion()
      .AppsFlyerId()
      .Idfa()
      .Idfv()
      .AppId()
      .DeviceLanguage()
      .TessalyId();
}

}  // namespace Tessaly::Sdk
