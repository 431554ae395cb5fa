/*
 * Runs a group of boosters through its life as one and picks from it for display or as giveaways.
 * Wakeup comes first, then Load restores what is owned, and Launch puts it in force. Display walks
 * a copy sorted by price and built on demand, while the giveaway queries share one filtered list
 * of building boosters.
 */
#include "economy/boosters/BoosterGroup.h"

#include <algorithm>

#include "core/storage/IPersistentDataStorage.h"
#include "core/wiring/Shorthand.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/PremiumBoosterFinal.h"
#include "economy/buildings/BuildingData.h"
#include "economy/offers/QuickableUpgrades.h"
#include "engine/assets/Reader.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"

namespace {

using Type = Booster::BoostInfo::Type;

/// A smaller gold booster is not worth a video.
constexpr double LeastGiveawayMultiplier = 3;

void Read(BoosterGroup& group, const engine::Node& node, engine::Reader& reader) {
  reader.ReadFields(shorthand::WithTable(node, "boosters"), group);
}

// Relies on Range leaving out its upper bound: for three boosters it has to give 0, 1 or 2. An
// empty list returns null before any index is drawn.
Booster* AnyOf(const std::vector<Booster*>& boosters) {
  return boosters.empty() ? nullptr : boosters[engine::random::Range(0, static_cast<int>(boosters.size()))];
}

std::vector<Booster*> Only(Type type, std::vector<Booster*> boosters) {
  std::erase_if(boosters, [type](const Booster* booster) { return booster->info.type != type; });
  return boosters;
}

}  // namespace

void BoosterGroup::Register(engine::Registry& types) {
  types.Class<BoosterGroup, engine::Asset>("BoosterGroup")
      .ReadWith(Read)
      .Field("maxDisplayItem", &BoosterGroup::maxDisplayItem)
      .Field("boosters", &BoosterGroup::boosters)
      .Field("ignorePrestige", &BoosterGroup::ignorePrestige)
      .Field("isCellBooster", &BoosterGroup::isCellBooster)
      .Property("SortedBoosters", &BoosterGroup::SortedBoosters)
      .Property("AnyAvailable", &BoosterGroup::AnyAvailable)
      .Method("GetDisplayItems", &BoosterGroup::GetDisplayItems);
}

void BoosterGroup::Wakeup() {
  // Makes the next call of SortedBoosters sort afresh.
  sortedBoosters.clear();
  for (AbstractBooster* booster : boosters) {
    booster->SetGroup(this);
    booster->Wakeup();
    // Matches royal boosters too, as they derive from this class. The flag has to be set before
    // Launch, because it decides which evaluator the booster joins.
    if (auto* cityWide = dynamic_cast<PremiumBoosterFinal*>(booster))
      cityWide->SetIsCellBooster(isCellBooster);
  }
}

void BoosterGroup::Load(const IPersistentDataStorage& storage) {
  for (AbstractBooster* booster : boosters) storage.Load(*booster);
}

void BoosterGroup::Launch() {
  for (AbstractBooster* booster : boosters) booster->Activate();
}

void BoosterGroup::Save(IPersistentDataStorage& storage) {
  for (AbstractBooster* booster : boosters) storage.Store(*booster);
}

// An empty cache counts as not yet built, so a later change to the boosters or their prices shows
// only after Wakeup. Equal prices keep their order in the data. Amounts are compared without
// regard to currency.
const std::vector<AbstractBooster*>& BoosterGroup::SortedBoosters() const {
  if (sortedBoosters.empty()) {
    sortedBoosters = boosters;
    std::ranges::stable_sort(sortedBoosters, {},
                             [](const AbstractBooster* booster) { return booster->price.value.Value(); });
  }
  return sortedBoosters;
}

std::vector<AbstractBooster*> BoosterGroup::GetDisplayItems() const {
  std::vector<AbstractBooster*> items;
  for (AbstractBooster* booster : SortedBoosters()) {
    // Hidden boosters do not count towards the limit: with a limit of 3, the walk goes on until it
    // has found three to show.
    if (!booster->ShouldDisplay()) continue;
    items.push_back(booster);
    if (std::ssize(items) >= maxDisplayItem) break;
  }
  return items;
}

// Looks only at what is on display, so a booster that could be bought but lies beyond the limit
// does not count.
bool BoosterGroup::AnyAvailable() const {
  return std::ranges::any_of(GetDisplayItems(), &AbstractBooster::CanBuy);
}

// Keeps unowned boosters whose building is lit and has no broker. Auto-collect passes at any
// multiplier, gold from x3 up, and speed not at all. City-wide boosters fail the cast and drop
// out.
std::vector<Booster*> BoosterGroup::Giveaways() const {
  std::vector<Booster*> found;
  for (AbstractBooster* each : boosters) {
    auto* booster = dynamic_cast<Booster*>(each);
    const BuildingData* building = booster ? booster->TargetBuilding() : nullptr;
    if (!building || !building->Lit() || building->HasBroker() || booster->Own()) continue;
    const auto& [type, multiplier] = booster->info;
    if (type == Type::AutoCollect || (type == Type::GoldMultiplier && multiplier >= LeastGiveawayMultiplier))
      found.push_back(booster);
  }
  return found;
}

// Both bounds are inclusive: for 100 to 500, gold prices of 80, 200, 500 and 700 give the one at
// 500. Among equal prices the first in the data wins.
Booster* BoosterGroup::Find(SecuredDouble moneyMin, SecuredDouble moneyMax) const {
  Booster* best = nullptr;
  for (Booster* booster : Giveaways()) {
    const auto& [currency, price] = booster->price;
    if (currency != GlobalPrice::Currency::Gold || price < moneyMin || price > moneyMax) continue;
    if (!best || price > best->price.value) best = booster;
  }
  return best;
}

std::unique_ptr<IQuickableUpgrade> BoosterGroup::FindQuickUpgrade(SecuredDouble moneyMin,
                                                                  SecuredDouble moneyMax) const {
  Booster* found = Find(moneyMin, moneyMax);
  return found ? std::make_unique<QuickableBooster>(*found) : nullptr;
}

Booster* BoosterGroup::RandomOne() const { return AnyOf(Giveaways()); }

Booster* BoosterGroup::RandomGold() const { return AnyOf(Only(Type::GoldMultiplier, Giveaways())); }

Booster* BoosterGroup::RandomAutoCollect() const { return AnyOf(Only(Type::AutoCollect, Giveaways())); }
