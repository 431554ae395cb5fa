/*
 * Pins down the exact text of what the SDK writes: JSON values, the fields of each kind of event
 * and their order, and query strings. Most tests construct a root without starting it and ask its
 * event factory for events directly. The clock moves only when a test advances it, so time stamps
 * can be compared as text.
 */
#include <cmath>
#include <stdexcept>

#include "publisher_sdk/SdkTest.h"

namespace Tessaly::Sdk {
namespace {

using EventFormatTest = SdkTest;
using testing::EndsWith;

TEST(JsonValueTest, WritesTheFormsThatTheServersExpect) {
  const std::pair<JsonValue, const char*> cases[] = {
      {150.0, "150"},
      {0.25, "0.25"},
      {1.5e20, "1.5E+20"},
      {INFINITY * 1.0, "null"},
      {std::int64_t{-9007199254740993}, "-9007199254740993"},
      {"\"\\\n\t\x7f/", R"("\"\\\n\t\u007f/")"},
      {"é💡\xff", R"("\u00e9\ud83d\udca1\ufffd")"},
      {JsonValue::Map{{"b", JsonValue::List{true, {}}}, {"a", ""}}, R"({"b":[true,null],"a":""})"}};
  for (const auto& [value, json] : cases) {
    EXPECT_EQ(value.ToJson(), json);
    // Reading the text and writing it again must change nothing.
    EXPECT_EQ(JsonValue::Parse(json).ToJson(), json);
  }
}

TEST(JsonValueTest, RefusesEndlessNesting) {
  // The parser has to stop with an exception; unlimited recursion over 100,000 levels could
  // exhaust the stack.
  EXPECT_THROW(JsonValue::Parse(std::string(100'000, '[') + std::string(100'000, ']')), std::runtime_error);
}

TEST_F(EventFormatTest, EachEventHasItsFieldsInOrderAfterTheDefaultOnes) {
  Construct();
  const EventFactory& make = sdk->EventFactory();
  const auto main = EventPlacementType::Main;
  const auto rewarded = EventAdFormat::Rewarded;
  // Each case holds an event, its name and the end of its JSON. Currency amounts become text cut
  // towards zero, so 12.9 gives "12" and -0.5 gives "0", while the text "1.5k" passes unchanged.
  // The ad flag is written inverted as not_available, and the finish event leaves it out. An empty
  // purchase group gives no field, but an empty placement name is written. An offer without a sku
  // takes its offer id.
  const std::tuple<EventData, std::string, std::string> cases[] = {
      {make.GetSessionStartEvent(5.0, 1e30, 3), "launch",
       R"("hard_currency":5,"soft_currency":1E+30,"store":"GooglePlay")"},
      {make.GetProgressLteEvent("A", 1, false), "progress_lte", R"("level_name":"A","level_end":false)"},
      {make.GetCurrencyGetEvent("p", EventPlacementType::LimitedTimeEvent, EventCurrencyType::Hard, "gem",
                                12.9, -0.5),
       "currency_get",
       R"("placement_name":"p","placement_type":"LTE","currency_type":"hard","currency_name":"gem",)"
       R"("currency_value":"12","currency_total":"0")"},
      {make.GetCurrencySpendEvent("p", main, EventCurrencyType::Soft, "gold", "1.5k", 1e22, "i"),
       "currency_spend",
       R"("placement_name":"p","placement_type":"Main","currency_type":"soft","currency_name":"gold",)"
       R"("currency_value":"1.5k","currency_total":"10000000000000000000000","item":"i")"},
      {make.GetAdConfirmationWindowEvent("p", main, EventAdFormat::Interstitial, true), "offer_iaa",
       R"("status":"click","placement_name":"p","placement_type":"Main","ad_format":"inter",)"
       R"("not_available":false)"},
      {make.GetAdStartEvent("p", main, rewarded, "n", "a", false), "offer_iaa",
       R"("status":"start","placement_name":"p","placement_type":"Main","ad_format":"reward",)"
       R"("network":"n","ad_id":"a","not_available":true)"},
      {make.GetAdFinishEvent("p", main, rewarded, "n", "a", false), "offer_iaa",
       R"("status":"finish","placement_name":"p","placement_type":"Main","ad_format":"reward",)"
       R"("network":"n","ad_id":"a")"},
      {make.GetPurchaseEvent("s", "p", "t", "", main, ""), "purchase",
       R"("sku":"s","product_id":"p","transaction_id":"t","placement_name":"","placement_type":"Main")"},
      {make.GetOfferEvent(OfferStatus::Purch, "o", "", "g", "p", main), "offer",
       R"("offer_id":"o","status":"purch","sku":"o","sku_group":"g","placement_name":"p",)"
       R"("placement_type":"Main")"},
      {make.GetQuestEvent(QuestProgress::Complete, 2, "q", QuestType::Daily), "quest",
       R"("quest_number":2,"status":"complete","quest_name":"q","quest_type":"Daily")"},
      {make.GetInstallEvent({"ad"}), "install",
       R"("unity_install_name":"","af_ad":"ad","af_ad_id":null,"campaign":null)"}};
  for (const auto& [event, name, fields] : cases) {
    EXPECT_EQ(event["event_name"].Text(), name);
    // Starting at the platform field, the last of the default ones, the ending also catches an
    // extra field between the two groups.
    EXPECT_THAT(event.ToJson(), EndsWith(R"("platform":"android",)" + fields + "}"));
  }
}

TEST_F(EventFormatTest, StampsFillTheIdsAndCountTheAttempts) {
  Construct();
  EventData event = sdk->EventFactory().GetHeartBeatEvent();
  EXPECT_THAT(event.ToJson(), testing::HasSubstr(R"("2026-06-01T10:00:00.0000000Z","session_id":null)"));
  // Three rounds show which stamps stick: the first id stays, the attempts count 0, 1, 2, and the
  // sending time moves on to 3 * 0.25 = 0.75 seconds.
  for (const std::string id : {"first", "second", "third"}) {
    platform.Time().Advance(0.25);
    event.CollectAttemptNumber();
    event.SetSessionIdIfNull(id);
    event.SetTessalyIdIfNull(id);
    event.CollectSentAt();
  }
  EXPECT_EQ(event["session_id"].Text(), "first");
  EXPECT_THAT(event.ToJson(),
              EndsWith(R"("attempt_number":2,"tsly_id":"first","sent_at":"2026-06-01T10:00:00.7500000Z"})"));

  EventData reloaded(*JsonValue::Parse(event.ToJson()).As<JsonValue::Map>());
  reloaded.CollectAttemptNumber();
  // The stored count of 2 is not carried on, which would give 3; a reloaded event's next attempt
  // is 1.
  EXPECT_EQ(reloaded["attempt_number"].ToJson(), "1");
}

TEST_F(EventFormatTest, AFinishedLevelMovesLaterEventsOnEvenInTheNextRun) {
  Construct();
  // The finishing event itself still bears level 5; those made after it bear 6, even by a new root
  // that reads the saved preferences.
  EXPECT_EQ(sdk->EventFactory().GetLevelEvent("5", 5, true)["level_number"].ToJson(), "5");
  Construct();
  EXPECT_EQ(sdk->EventFactory().GetHeartBeatEvent()["level_number"].ToJson(), "6");
  // Runs count from zero, so the second root reads 1.
  EXPECT_EQ(sdk->AppKnowledge().ApplicationRunCount, 1);
}

TEST_F(EventFormatTest, WhatCannotBeWrittenIsRefused) {
  Construct();
  // A custom field may not take the name of a default one.
  EXPECT_THROW(sdk->TrackCustomEvent("x", {{"platform", 1}}, ""), std::invalid_argument);
  EXPECT_THROW(sdk->TrackAdShow("p", EventPlacementType::Main, EventAdFormat{7}, true), std::out_of_range);
  EXPECT_THROW(sdk->EventFactory().GetConfigEvent({}).ToGetQuery(), std::invalid_argument)
      << "No session yet";
}

TEST_F(EventFormatTest, AQueryEscapesItsValues) {
  Construct();
  // Minus 12,600 seconds is three and a half hours behind UTC; the blank and the colons of the
  // resulting text must be escaped.
  platform.Time().SetZoneOffset(-12'600);
  EXPECT_EQ(EventData(sdk->AppKnowledge()).TimeZone().DeviceLanguage().ToGetQuery(),
            "?tz=UTC%20-03%3A30%3A00&device_language=English");
}

}  // namespace
}  // namespace Tessaly::Sdk
