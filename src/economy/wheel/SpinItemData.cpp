/*
 * Works out what a wheel slot is worth, pays it and words it for the screen. `PrizeOf` turns the
 * slot's type and `Value()` into a currency and amount, and `Pay` books that amount to the profile
 * or the current city. The jackpot reuses both but keeps its amount in `Settings`, so its
 * overridden `Value()` is what prizes and texts read.
 */
#include "economy/wheel/SpinItemData.h"

#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "platform/Log.h"

using Pellum::Settings;

void SpinItemData::Register(engine::Registry& types) {
  types.Enum<SpinItemType>("SpinItemData.SpinItemType", {"Diamond", "TimeTravel", "Ticket"});
  types.Class<SpinItemData, engine::Asset>("SpinItemData")
      .Field("icon", &SpinItemData::icon)
      .Field("bonusIcon", &SpinItemData::bonusIcon)
      .Field("type", &SpinItemData::type)
      .Field("value", &SpinItemData::value)
      .Field("probability", &SpinItemData::probability)
      .Property("Value", &SpinItemData::Value)
      .Property("DisplayValue", &SpinItemData::DisplayValue)
      .Property("BonusValue", &SpinItemData::BonusValue);
  types.Class<SpinItemJackpotData, SpinItemData>("SpinItemJackpotData")
      .Field("increment", &SpinItemJackpotData::increment);
}

SecuredDouble SpinItemData::Gold(SecuredDouble least) const {
  // Here `Value()` is seconds of income. A city that earns nothing yields `least`: 10 gold for a
  // plain slot.
  return SecuredDouble::Max(Cities::Current().IncomeForPeriod(Value()), least);
}

void SpinItemData::Bonus() { Pay(Prize()); }

GlobalPrice SpinItemData::PrizeOf(SecuredDouble leastGold) const {
  using Currency = GlobalPrice::Currency;
  switch (type) {
    case SpinItemType::Diamond: return {Currency::Diamond, Value()};
    case SpinItemType::TimeTravel: return {Currency::Gold, Gold(leastGold)};
    case SpinItemType::Ticket: return {Currency::Ticket, Value()};
  }
  // Reached only with a type outside the enum; paying the result adds zero diamonds.
  return {Currency::Diamond, 0};
}

void SpinItemData::Pay(GlobalPrice prize) {
  using Currency = GlobalPrice::Currency;
  switch (prize.currency) {
    case Currency::Diamond: return Settings::AddDiamond(prize.value);
    case Currency::Gold: return Cities::Current().AddGold(prize.value);
    case Currency::Ticket: return Settings::AddTicket(prize.value);
    // `PrizeOf` never yields these two, so no slot pays them.
    case Currency::Cell:
    case Currency::Candies: return;
  }
}

int SpinItemData::AnalyticsValue() const {
  // Time travel is reported in minutes: 5400 seconds give 90.
  return (type == SpinItemType::TimeTravel ? value / 60 : value).AsInt();
}

std::string SpinItemData::DisplayValue() const {
  if (type != SpinItemType::TimeTravel) return BonusValue();
  return engine::Format(T::_("Spin/{0} minutes revenue"), engine::Format("+{0:0.#}", Value() / 60));
}

std::string SpinItemData::BonusValue() const {
  return type == SpinItemType::TimeTravel ? engine::Format("+${0:0.#}", Gold(LeastGold))
                                          : engine::Format("+{0:0.#}", Value());
}

// The copy takes the base `value`, so a jackpot's growth is not multiplied.
std::unique_ptr<SpinItemData> SpinItemData::Clone(SecuredDouble multiplier) const {
  auto clone = std::make_unique<SpinItemData>();
  clone->icon = icon;
  clone->bonusIcon = bonusIcon;
  clone->type = type;
  clone->value = value * multiplier;
  return clone;
}

SecuredDouble SpinItemJackpotData::Value() const {
  // A negative stored amount stands for a jackpot not yet begun; the first read then stores the
  // base value, so this getter can write to the profile.
  if (Settings::SpinJacpotValue() >= 0) return Settings::SpinJacpotValue();
  Settings::SetSpinJacpotValue(value);
  return value;
}

void SpinItemJackpotData::Bonus() {
  // Pays before the reset, since `Prize()` reads the stored amount that the next line overwrites.
  Pay(Prize());
  Settings::SetSpinJacpotValue(value);
}

void SpinItemJackpotData::OnSpined(const SpinItemData& winner) {
  // Compared by address, so the winner must be the wheel's own slot; a clone would count as a
  // miss. With a base of 100 and an increment of 5, two misses make 110.
  if (&winner == this) return;
  Settings::SetSpinJacpotValue(Value() + increment);
  platform::log::Info(Value().ToString());
}
