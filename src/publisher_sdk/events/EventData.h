#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "publisher_sdk/Timestamps.h"
#include "publisher_sdk/events/CurrencyAmount.h"
#include "publisher_sdk/events/EventEnums.h"
#include "publisher_sdk/events/EventList.h"
#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {

class AppKnowledge;
struct Attribution;

/// One record for the publisher's servers: values under keys, in the order in which they were added.
class EventData {
public:
  using Text = const std::string&;

  /// A nameless record: a query or a start payload.
  explicit EventData(const AppKnowledge& knowledge);
  EventData(const AppKnowledge& knowledge, Text eventName);
  /// An event read back from the stash. It can be stamped, but knows nothing for the adders to add.
  explicit EventData(JsonValue::Map map);

  /// Null when the key is missing.
  const JsonValue& operator[](std::string_view key) const { return fields[key]; }
  bool IsAmong(const UuidSet& uuids) const;
  /// Whether it names the user and the session, without which the server cannot file it.
  bool HasIds() const;

  const std::string& ToJson() const;
  /// "?key=value&...". Throws when a value is null.
  std::string ToGetQuery() const;

  /// Throws std::invalid_argument when the key is already there.
  EventData& Add(Text key, JsonValue value);
  EventData& Add(const JsonValue::Map& entries);

  // Who, when and on what.
  EventData& DefaultParams();
  EventData& GeneratedAt();
  EventData& TessalyId();  ///< Adds nothing until the id is known.
  EventData& SessionId();
  EventData& AppsFlyerId();
  EventData& BundleId();
  EventData& LevelNumber();
  EventData& Platform();
  EventData& UniqueDeviceId();
  EventData& DeviceName();
  EventData& Store();
  EventData& BundleVersion();
  EventData& Idfa();
  EventData& Idfv();
  EventData& AppId();
  EventData& DeviceLanguage();
  EventData& TimeZone();
  EventData& InstallerName();
  EventData& ConfigLoadType();

  // What happened.
  EventData& CurreciesAmount(JsonValue hard, JsonValue soft);
  EventData& CurrencyChangeAmount(EventCurrencyType currencyType, Text currencyName,
                                  const CurrencyAmount& value, const CurrencyAmount& total);
  EventData& ItemPurchasedByCurrency(Text item);
  EventData& Placement(Text name, EventPlacementType type);
  EventData& AdAction(EventAdAction action);
  EventData& AdFormat(EventAdFormat format);
  EventData& AdsAvailable(bool isAvailable);
  EventData& AdData(Text network, Text adId);
  EventData& RewardedVideoError(Text placement, Text errorId, int errorCode, Text network);
  EventData& PurchaseData(Text sku, Text productId, Text transactionId, Text skuGroup);
  EventData& UniquePuData(Text sku, Text productId, Text skuGroup);
  EventData& Offer(OfferStatus status, Text offerId, Text sku, Text skuGroup);
  EventData& QuestData(QuestProgress status, int questId, Text questName, QuestType questType);
  EventData& TutorialData(Text stepName, int stepIndex);
  EventData& LevelName(Text levelName);
  EventData& LevelEnd(bool levelEnd);
  EventData& ConfigCalver(const OptionalText& calver);
  EventData& MD5(Text md5);
  EventData& AttributionData(const Attribution& attribution);
  EventData& Focus(FocusReason reason, UtcTime start, UtcTime end);

  // The stamps of a send attempt; only they replace values.
  void CollectAttemptNumber();
  void CollectSentAt();
  void SetSessionIdIfNull(const OptionalText& currentSessionId);
  void SetTessalyIdIfNull(const OptionalText& currentTessalyId);

private:
  friend class EventDataCollector;

  const AppKnowledge& Knowledge() const;
  JsonValue* Find(std::string_view key);
  void Set(std::string_view key, JsonValue value);
  bool HasText(std::string_view key) const;

  const AppKnowledge* knowledge = nullptr;
  JsonValue fields = JsonValue::Map{};
  mutable std::string
      json;  ///< Kept until a field changes: the whole stash is rewritten for every new event.
};

/// Lends its knowledge to any event's adders: `collector.Collect(event, &EventData::SessionId)`.
class EventDataCollector {
public:
  explicit EventDataCollector(const AppKnowledge& knowledge) : knowledge(knowledge) {}

  EventData& Collect(EventData& event, auto adder, auto&&... args) const {
    event.knowledge = &knowledge;
    return std::invoke(adder, event, std::forward<decltype(args)>(args)...);
  }

private:
  const AppKnowledge& knowledge;
};

}  // namespace Tessaly::Sdk
