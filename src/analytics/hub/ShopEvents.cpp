/*
 * Reports purchases, diamond spending and booster sales. Buying and validating are separate hooks:
 * OnBought reports the gems gained, while OnPurchaseValidated reports the payment, tells the split
 * tests and GameTuneHelper, and sends a first-purchase event that a stored key holds to one time.
 * Spending is reported per expense, and the total spent is checked against day-zero milestones.
 * The TessalyController is fetched at each use and skipped when there is none.
 */
#include "analytics/backends/BackEnds.h"
#include "analytics/backends/GameTuneHelper.h"
#include "analytics/hub/Analytics.h"
#include "analytics/hub/EventNames.h"
#include "analytics/hub/HasSentCachedValue.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/telemetry/TessalyController.h"
#include "core/profile/Settings.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

using enum Analytics::ClientFlags;
using engine::Format;

constexpr auto Main = TessalyController::PlacementType::Main;
constexpr auto Hard = TessalyController::CurrencyType::Hard;
// Installations that have sent the event are known by this key, so renaming it would make them
// send the event again.
constexpr std::string_view FirstPurchaseKey = "__adjust_did_send_pu_event__";

}  // namespace

void Analytics::OnBought(const Inventory::Product& product, Text context) {
  LogEarnCurrency(Facebook | DevToDev, "Hard_Pack", product.id, "Gem", product.GemBonus(), context,
                  {{"Revenue", Format("{0:0.##}", product.price)}});
  auto* telemetry = TessalyController::Instance();
  // A product without gems is still logged above, but leaves the telemetry no currency gain to
  // track.
  if (telemetry && product.GemBonus() > 0) {
    telemetry->TrackCurrencyGet(context, Main, Hard, "diamond", product.GemBonus(),
                                Pellum::Settings::Diamond());
  }
}

// The presence of the key is the mark; its value is not looked at.
bool Analytics::DidSendFirstPurchaseEvent() { return platform::Current().preferences->Has(FirstPurchaseKey); }

void Analytics::OnPurchaseValidated(const Inventory::Product& product) {
  Log("OnPurchaseValidated", "{0}", product.id);
  GetClient<Pellum::AppsflyerAnalytics>()->LogPurchased("af_purchase", product, BasicExtras());
  // The event goes out first and the key is set right after it, so the next validated purchase
  // skips this block. Without the key, "Unique_PU" would go out with each purchase.
  if (!DidSendFirstPurchaseEvent()) {
    LogEvent(Appsflyer, "Unique_PU", std::nullopt, BasicExtras());
    platform::Current().preferences->SetInt(FirstPurchaseKey, 1);
    platform::Current().preferences->Save();
  }
  LogEvent(Facebook, "purchase_verified", product.price, {{"id", product.id}});
  SplittestController::Instance().OnPurchased(product.id);
  GameTuneHelper::OnPurchased(product.id);
  if (auto* telemetry = TessalyController::Instance()) telemetry->TrackPurchase(product, product.skuGroup);
}

void Analytics::OnDiamondSpent(SecuredDouble totalSpent) {
  // Both checks look at the total, not at one expense: a total of 250 on day zero meets both, even
  // if the one before was 40.
  LogEventUniqueWhen(Names::hardspend_50_d0, IsDayZero() && totalSpent >= 50, HardSpent50);
  LogEventUniqueWhen(Names::hardspend_200_d0, IsDayZero() && totalSpent >= 200, HardSpent200);
}

// The two reports differ: Appsflyer gets the value, the amount and the city counted from 1, while
// the telemetry gets the value together with the diamond balance.
void Analytics::OnSpentHard(Text placement, SecuredDouble value, SecuredDouble amount) {
  LogEvent(Appsflyer, "Spendhard", std::nullopt,
           BasicExtras().With({{"Placement", placement},
                               {"Value", Format("{0:0.#}", value.Value())},
                               {"Amount", Format("{0:0.#}", amount.Value())},
                               {"CurrentCity", std::to_string(City() + 1)}}));
  if (auto* telemetry = TessalyController::Instance()) {
    telemetry->TrackCurrencySpend(placement, Main, Hard, "diamond", engine::ToText(value.Value()),
                                  engine::ToText(Pellum::Settings::Diamond().Value()), "");
  }
}

void Analytics::OnBuyTimeTravel(float duration) {
  Log("OnBuyTimeTravel", "{0}", duration);
  // The cast drops the fraction: a duration of 3600 gives "time_travel_60", and 90 gives
  // "time_travel_1".
  LogEvent(AllButAdjustAndAppsflyer, Format("time_travel_{0}", static_cast<int>(duration / 60)));
}

void Analytics::OnBuyRoyalBoost(const PremiumBoosterFinal& booster) {
  Log("OnBuyRoyalBoost", "{0}", booster.info.type);
  LogEvent(AllButAdjustAndAppsflyer, "royal_boost_" + BoostDescription(booster.info));
}

// A multiplier of 2 gives "x2_gold" for GoldMultiplier and "x2_power" for every other type.
// OnBuyRoyalBoost makes it part of an event name, so a change of the text changes that name.
std::string Analytics::BoostDescription(const PremiumBoosterFinal::BoostInfo& info) {
  const bool gold = info.type == PremiumBoosterFinal::BoostInfo::Type::GoldMultiplier;
  return Format(gold ? "x{0}_gold" : "x{0}_power", info.multiplier);
}

std::string Analytics::BoostDescription(const Booster::BoostInfo& info) {
  using enum Booster::BoostInfo::Type;
  // AutoCollect returns early because its text carries no multiplier. Of the remaining types,
  // those other than GoldMultiplier are described as speed.
  if (info.type == AutoCollect) return "_autocollect";
  return Format(info.type == GoldMultiplier ? "x{0}_gold" : "x{0}_speed", info.multiplier);
}

// The price travels as a text parameter, and the event's own value stays unset.
void Analytics::LogInitiatedCheckout(Text id, float price, ClientFlags mask) {
  LogEvent(mask, "Initiated Checkout", std::nullopt, {{"id", id}, {"price", engine::ToText(price)}});
}

void Analytics::LogPurchaseCanceled(Text id, float price, ClientFlags mask) {
  LogEvent(mask, "Purchase Cancelled", std::nullopt, {{"id", id}, {"price", engine::ToText(price)}});
}
