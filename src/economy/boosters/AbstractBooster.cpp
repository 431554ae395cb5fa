/*
 * Holds what boosters have in common: their reflected members, their saved ownership and the
 * switch between active and inactive. Only `own` is put into the record, so binding one restores
 * ownership but activates nothing; Activate has to follow. Wakeup clears both flags, so a record
 * must be bound after it, or the ownership is lost. Activate and Deactivate call the hooks
 * DoActivate and DoDeactivate only when the state really changes.
 */
#include "economy/boosters/AbstractBooster.h"

#include "core/localisation/T.h"
#include "core/storage/IPersistentDataStorage.h"
#include "economy/boosters/BoosterGroup.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"

void AbstractBooster::Register(engine::Registry& types) {
  using Self = AbstractBooster;
  types.Class<Data, AbstractPersistentData>("AbstractBooster.Data").Field("own", &Data::own);
  types.Class<Self, engine::Asset>("AbstractBooster")
      .Field("id", &Self::id)
      .Field("overrideIcon", &Self::overrideIcon)
      .Field("nameKey", &Self::nameKey)
      .Field("descriptionKey", &Self::descriptionKey)
      .Field("price", &Self::price)
      .Property("Price", &Self::Price)
      .Property("Own", &Self::Own)
      .Property("Activated", &Self::Activated)
      .Property("Icon", &Self::Icon)
      .Property("TargetName", &Self::TargetName)
      .Property("description", &Self::Description)
      .Property("ShouldDisplay", &Self::ShouldDisplay)
      .Property("CanBuy", &Self::CanBuy)
      .Method("Purchase", &Self::Purchase)
      .Method("Activate", &Self::Activate);
}

/// Spares the tables the columns that follow from the others.
void AbstractBooster::OnLoaded() {
  if (name.empty()) name = id;
  // Keys are made up only when both are missing; if one is given, the other stays empty.
  if (nameKey.empty() && descriptionKey.empty()) AutoDescriptionKey();
}

std::shared_ptr<AbstractPersistentData> AbstractBooster::GetPersistentData() {
  auto record = std::make_shared<Data>();
  record->own = own;
  return record;
}

void AbstractBooster::BindPersistentData(const AbstractPersistentData& record) {
  // A record of another type gives null here and leaves `own` unchanged.
  if (const auto* data = dynamic_cast<const Data*>(&record)) own = data->own;
}

std::string AbstractBooster::TargetName() const { return T::_(nameKey); }

std::string AbstractBooster::Description() const { return T::_(descriptionKey); }

std::string AbstractBooster::GroupName() const { return group ? group->name : ""; }

void AbstractBooster::Wakeup() {
  own = activated = false;
  Parameter().SetName(T::_D(nameKey));
  icon = overrideIcon;
}

void AbstractBooster::Activate() {
  if (activated || !own) return;
  DoActivate();
  // The flag is set after the hook, so DoActivate still finds `activated` false.
  activated = true;
}

void AbstractBooster::Deactivate() {
  if (!activated) return;
  DoDeactivate();
  activated = false;
}

void AbstractBooster::Prestige(IPersistentDataStorage& storage) {
  // The effect is ended while the booster is still owned, and the booster is stored last, so that
  // what the storage is handed is already unowned.
  Deactivate();
  own = false;
  storage.Store(*this);
}

bool AbstractBooster::CanBuy() const {
  using enum GlobalPrice::Currency;
  // A price in Ticket or Candies is refused however much the player has, and Affordable is asked
  // only once the other tests have passed.
  return !own && price.currency != Ticket && price.currency != Candies && price.Affordable();
}
