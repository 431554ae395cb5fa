#include "economy/wheel/SpinItemData.h"

#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "platform/Log.h"

using Pellum::Settings;

namespace {

/// So that a city without income still wins something.
constexpr double LeastGold = 10;

}  // namespace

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
  return SecuredDouble::Max(Cities::Current().IncomeForPeriod(Value()), least);
}

void SpinItemData::Bonus() { Pay(LeastGold); }

void SpinItemData::Pay(SecuredDouble leastGold) const {
  switch (type) {
    case SpinItemType::Diamond: return Settings::AddDiamond(Value());
    case SpinItemType::TimeTravel: return Cities::Current().AddGold(Gold(leastGold));
    case SpinItemType::Ticket: return Settings::AddTicket(Value());
  }
}

int SpinItemData::AnalyticsValue() const {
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

std::unique_ptr<SpinItemData> SpinItemData::Clone(SecuredDouble multiplier) const {
  auto clone = std::make_unique<SpinItemData>();
  clone->icon = icon;
  clone->bonusIcon = bonusIcon;
  clone->type = type;
  clone->value = value * multiplier;
  return clone;
}

SecuredDouble SpinItemJackpotData::Value() const {
  if (Settings::SpinJacpotValue() >= 0) return Settings::SpinJacpotValue();
  Settings::SetSpinJacpotValue(value);
  return value;
}

void SpinItemJackpotData::Bonus() {
  Pay(0);
  Settings::SetSpinJacpotValue(value);
}

void SpinItemJackpotData::OnSpined(const SpinItemData& winner) {
  if (&winner == this) return;
  Settings::SetSpinJacpotValue(Value() + increment);
  platform::log::Info(Value().ToString());
}
