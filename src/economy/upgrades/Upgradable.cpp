/*
 * Turns levels into prices and into the value of the parameter node an upgrader drives, and keeps
 * the record that is saved. Upgrade and BulkUpgrade work out the price at the old level, then go
 * through RaiseTo, which sets the level, binds the value and raises the events. Wakeup has to come
 * before Load, because it puts the level back to 1. Prices are only returned: taking the gold is
 * up to the caller.
 */
#include "economy/upgrades/Upgradable.h"

#include <algorithm>

#include "core/localisation/T.h"
#include "economy/power_ups/PowerUp.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "platform/Log.h"

std::string Upgradable::PersistentData::ToString() const {
  return engine::Format("[currentLevel={0}]", currentLevel);
}

void Upgradable::Register(engine::Registry& types) {
  types.Class<PersistentData, AbstractPersistentData>("Upgradable.PersistentData")
      .Field("currentLevel", &PersistentData::currentLevel)
      .Field("rvOffered", &PersistentData::rvOffered)
      .Field("rvRewarded", &PersistentData::rvRewarded);

  // Writing CurrentLevel through its property only sets the number; it neither drives the node nor
  // raises an event.
  types.Class<Upgradable, engine::Asset>("Upgradable")
      .Field("id", &Upgradable::id)
      .Field("labelKey", &Upgradable::labelKey)
      .Field("analyticsName", &Upgradable::analyticsName)
      .Field("icon", &Upgradable::icon)
      .Field("maxLevel", &Upgradable::maxLevel)
      .Field("videoUpgradeEnabled", &Upgradable::videoUpgradeEnabled)
      .Field("exclusivePowerUp", &Upgradable::exclusivePowerUp)
      .Property("ID", &Upgradable::ID)
      .Property("label", &Upgradable::Label)
      .Property("CurrentLevel", &Upgradable::CurrentLevel, &Upgradable::SetCurrentLevel)
      .Property("NextLevel", &Upgradable::NextLevel)
      .Property("MaxUpgraded", &Upgradable::MaxUpgraded)
      .Property("Value", &Upgradable::Value)
      .Property("Parameter", &Upgradable::Parameter)
      .Property("Price", &Upgradable::Price)
      .Property("OfferingVideo", &Upgradable::OfferingVideo)
      .Property("OfferingVideoCountDown", &Upgradable::OfferingVideoCountDown)
      .Method("Upgrade", &Upgradable::Upgrade)
      .Method("BulkUpgrade", &Upgradable::BulkUpgrade)
      .Method("CheckOffer", &Upgradable::CheckOffer)
      .Method("OfferVideo", &Upgradable::OfferVideo);
}

Upgradable::Upgradable() { ResetCostReduction(); }

std::string Upgradable::Label() const { return T::_(labelKey); }

// Does not bind the node, because a subclass may still have to pick it, as ParameterUpgradable
// does.
void Upgradable::Wakeup() {
  currentLevel = 1;
  offeringVideo = false;
}

void Upgradable::Load(const IPersistentDataStorage& storage) {
  storage.Load(*this);
  // RestoreLevel only sets the number, so the node is brought up to date here.
  BindParameter();
}

// Goes to level 0, where Prestige goes to 1, and stores nothing.
void Upgradable::Reset() {
  currentLevel = 0;
  BindParameter();
  TriggerChanged();
}

void Upgradable::Prestige(IPersistentDataStorage& storage) {
  currentLevel = 1;
  BindParameter();
  TriggerChanged();
  StopOffer();
  // Stored last, so that the record holds the new level.
  storage.Store(*this);
}

std::shared_ptr<AbstractPersistentData> Upgradable::GetPersistentData() {
  auto record = std::make_shared<PersistentData>();
  record->currentLevel = currentLevel;
  record->rvOffered = todayVideosOffered;
  record->rvRewarded = todayVideosRewarded;
  return record;
}

void Upgradable::BindPersistentData(const AbstractPersistentData& record) {
  if (const auto* saved = dynamic_cast<const PersistentData*>(&record)) {
    RestoreLevel(*saved);
  } else {
    platform::log::Error("Not valid data");
  }
}

void Upgradable::RestoreLevel(const PersistentData& record) {
  // With maxLevel 100, a saved 120 comes back as 100.
  currentLevel = SecuredInt::Clamp(record.currentLevel, 0, maxLevel);
}

void Upgradable::BindParameter() {
  if (parameter) parameter->SetValue(Value());
}

SecuredDouble Upgradable::GetCost() const { return ForSale() ? GetCost(currentLevel) : SecuredDouble(); }

SecuredDouble Upgradable::GetBulkCost(int level) const {
  SecuredDouble total;
  // Step n leads from level n to n + 1, so going from 3 to 6 adds up steps 3, 4 and 5. A level at
  // or below the current one gives 0.
  for (int step = currentLevel; step < level; ++step) total += GetCost(step);
  return total;
}

void Upgradable::SetCostReduceParameter(IParameter& reduction) {
  // The old reduction must not go on raising OnChanged, and setting the same one twice must not
  // subscribe twice.
  if (costReduceParameter) costReduceParameter->Changed.Unsubscribe(this, &Upgradable::TriggerChanged);
  costReduceParameter = &reduction;
  reduction.Changed.Subscribe(this, &Upgradable::TriggerChanged);
}

SecuredDouble Upgradable::Upgrade() {
  if (MaxUpgraded()) return 0;
  // Read before RaiseTo, since the price depends on the current level.
  SecuredDouble price = Price();
  RaiseTo(CurrentLevel() + 1);
  return price;
}

SecuredDouble Upgradable::BulkUpgrade(int level) {
  if (level < currentLevel) return 0;
  // From level 98 with maxLevel 100, asking for 105 is priced as steps 98 and 99 only.
  level = std::min<int>(level, maxLevel);
  SecuredDouble worth = GetEffectiveBulkCost(level);
  RaiseTo(level);
  return worth;
}

void Upgradable::RaiseTo(int level) {
  currentLevel = level;
  // Bound before the events, so that listeners already find the new value in the node.
  BindParameter();
  OnUpgraded.Raise(*this);
  TriggerChanged();
}
