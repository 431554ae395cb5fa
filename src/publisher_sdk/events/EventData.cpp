#include "publisher_sdk/events/EventData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Http.h"
#include "publisher_sdk/identity/AppKnowledge.h"
#include "publisher_sdk/identity/Attribution.h"
#include "standins/analytics/DeviceIdentity.h"

namespace Tessaly::Sdk {

namespace device = standins::device;

EventData::EventData(const AppKnowledge& knowledge) : knowledge(&knowledge) {}

EventData::EventData(const AppKnowledge& knowledge, Text eventName) : knowledge(&knowledge) {
  Add("event_name", eventName).Add("event_uuid", device::NewUuid());
}

EventData::EventData(JsonValue::Map map) : fields(std::move(map)) {}

bool EventData::IsAmong(const UuidSet& uuids) const {
  const auto* uuid = fields["event_uuid"].As<std::string>();
  return uuid && uuids.contains(*uuid);
}

bool EventData::HasIds() const { return HasText("tsly_id") && HasText("session_id"); }

const std::string& EventData::ToJson() const {
  if (json.empty()) json = fields.ToJson();
  return json;
}

std::string EventData::ToGetQuery() const {
  std::string query;
  for (const auto& [key, value] : *fields.As<JsonValue::Map>()) {
    if (value.IsNull()) throw std::invalid_argument("The query has no value for " + key);
    query += (query.empty() ? '?' : '&') + key + '=' + platform::EscapeUrl(value.ToString());
  }
  return query;
}

EventData& EventData::Add(Text key, JsonValue value) {
  if (Find(key)) throw std::invalid_argument("The event already has the key " + key);
  Set(key, std::move(value));
  return *this;
}

EventData& EventData::Add(const JsonValue::Map& entries) {
  for (const auto& [key, value] : entries) Add(key, value);
  return *this;
}

EventData& EventData::DefaultParams() {
  return GeneratedAt().TessalyId().SessionId().AppsFlyerId().BundleId().LevelNumber().Platform();
}

EventData& EventData::TessalyId() {
  const OptionalText id = Knowledge().TessalyId();
  return IsNullOrEmpty(id) ? *this : Add("tsly_id", id);
}

EventData& EventData::GeneratedAt() { return Add("generated_at", RoundTripText(UtcNow())); }
EventData& EventData::SessionId() { return Add("session_id", Knowledge().SessionId); }
EventData& EventData::AppsFlyerId() { return Add("appsflyer_id", Knowledge().AppsFlyerId()); }
EventData& EventData::BundleId() { return Add("bundle_id", device::ApplicationId); }
EventData& EventData::LevelNumber() { return Add("level_number", Knowledge().LevelNumber); }
EventData& EventData::Platform() { return Add("platform", "android"); }
EventData& EventData::UniqueDeviceId() { return Add("unity_id", device::UniqueId()); }
EventData& EventData::DeviceName() { return Add("device_name", device::Model()); }
EventData& EventData::Store() { return Add("store", Knowledge().Store()); }
EventData& EventData::BundleVersion() { return Add("bundle_version", Knowledge().BundleVersion()); }
EventData& EventData::Idfa() { return Add("idfa", device::AdvertisingId()); }
EventData& EventData::Idfv() { return Add("idfv", device::UniqueId()); }
EventData& EventData::AppId() { return Add("app_id", Knowledge().AppId()); }
EventData& EventData::DeviceLanguage() { return Add("device_language", device::LanguageName()); }
EventData& EventData::TimeZone() { return Add("tz", "UTC " + ZoneOffsetText()); }
EventData& EventData::InstallerName() { return Add("unity_install_name", device::InstallerName); }
EventData& EventData::ConfigLoadType() { return Add("config_type", WireText(Knowledge().ConfigLoadType)); }

EventData& EventData::ItemPurchasedByCurrency(Text item) { return Add("item", item); }
EventData& EventData::AdAction(EventAdAction action) { return Add("status", WireText(action)); }
EventData& EventData::AdFormat(EventAdFormat format) { return Add("ad_format", WireText(format)); }
EventData& EventData::AdsAvailable(bool isAvailable) { return Add("not_available", !isAvailable); }
EventData& EventData::AdData(Text network, Text adId) { return Add("network", network).Add("ad_id", adId); }
EventData& EventData::LevelName(Text levelName) { return Add("level_name", levelName); }
EventData& EventData::LevelEnd(bool levelEnd) { return Add("level_end", levelEnd); }
EventData& EventData::ConfigCalver(const OptionalText& calver) { return Add("calver", calver); }
EventData& EventData::MD5(Text md5) { return Add("default_blocks_hash", md5); }
EventData& EventData::AttributionData(const Attribution& attribution) { return Add(attribution.ToMap()); }

EventData& EventData::CurreciesAmount(JsonValue hard, JsonValue soft) {
  return Add("hard_currency", std::move(hard)).Add("soft_currency", std::move(soft));
}

EventData& EventData::CurrencyChangeAmount(EventCurrencyType currencyType, Text currencyName,
                                           const CurrencyAmount& value, const CurrencyAmount& total) {
  return Add("currency_type", WireText(currencyType))
      .Add("currency_name", currencyName)
      .Add("currency_value", value.Text())
      .Add("currency_total", total.Text());
}

EventData& EventData::Placement(Text name, EventPlacementType type) {
  return Add("placement_name", name).Add("placement_type", WireText(type));
}

EventData& EventData::RewardedVideoError(Text placement, Text errorId, int errorCode, Text network) {
  return Add("placement", placement)
      .Add("errorId", errorId)
      .Add("errorCode", errorCode)
      .Add("network", network);
}

EventData& EventData::PurchaseData(Text sku, Text productId, Text transactionId, Text skuGroup) {
  Add("sku", sku).Add("product_id", productId).Add("transaction_id", transactionId);
  return skuGroup.empty() ? *this : Add("sku_group", skuGroup);
}

EventData& EventData::UniquePuData(Text sku, Text productId, Text skuGroup) {
  return Add("sku", sku).Add("product_id", productId).Add("sku_group", skuGroup);
}

EventData& EventData::Offer(OfferStatus status, Text offerId, Text sku, Text skuGroup) {
  return Add("offer_id", offerId)
      .Add("status", WireText(status))
      .Add("sku", sku.empty() ? offerId : sku)
      .Add("sku_group", skuGroup);
}

EventData& EventData::QuestData(QuestProgress status, int questId, Text questName, QuestType questType) {
  return Add("quest_number", questId)
      .Add("status", WireText(status))
      .Add("quest_name", questName)
      .Add("quest_type", WireText(questType));
}

EventData& EventData::TutorialData(Text stepName, int stepIndex) {
  return Add("step_name", stepName).Add("step", stepIndex);
}

EventData& EventData::Focus(FocusReason reason, UtcTime start, UtcTime end) {
  return Add("reason", WireText(reason))
      .Add("start_focus", RoundTripText(start))
      .Add("end_focus", RoundTripText(end))
      .Add("fg_time", std::abs(SecondsBetween(start, end)));
}

void EventData::CollectAttemptNumber() {
  constexpr std::string_view Key = "attempt_number";
  const JsonValue* previous = Find(Key);
  if (!previous) return Set(Key, 0);
  // A number from the stash has 64 bits, so each run counts its own attempts from 1.
  const auto* number = previous->As<std::int32_t>();
  Set(Key, number ? *number + 1 : 1);
}

void EventData::CollectSentAt() { Set("sent_at", RoundTripText(UtcNow())); }

void EventData::SetSessionIdIfNull(const OptionalText& currentSessionId) {
  if (!HasText("session_id")) Set("session_id", currentSessionId);
}

void EventData::SetTessalyIdIfNull(const OptionalText& currentTessalyId) {
  if (!HasText("tsly_id")) Set("tsly_id", currentTessalyId);
}

const AppKnowledge& EventData::Knowledge() const {
  if (!knowledge) throw std::logic_error("An event from the stash can only be stamped");
  return *knowledge;
}

JsonValue* EventData::Find(std::string_view key) {
  auto& map = *fields.As<JsonValue::Map>();
  const auto entry = std::ranges::find(map, key, &JsonValue::Map::value_type::first);
  return entry == map.end() ? nullptr : &entry->second;
}

void EventData::Set(std::string_view key, JsonValue value) {
  json.clear();
  if (JsonValue* present = Find(key)) {
    *present = std::move(value);
  } else {
    fields.As<JsonValue::Map>()->emplace_back(key, std::move(value));
  }
}

bool EventData::HasText(std::string_view key) const {
  const JsonValue& value = fields[key];
  const auto* text = value.As<std::string>();
  return text ? !text->empty() : !value.IsNull();
}

}  // namespace Tessaly::Sdk
