/*
 * Passes each step of a city's life on to its three groups, in the order that Groups lists them.
 * Wakeup has to come before Load, and Load before Launch. Prestige is the one step that can leave
 * a group out.
 */
#include "economy/boosters/BoosterManager.h"

#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

void BoosterManager::Register(engine::Registry& types) {
  types.Class<BoosterManager, engine::Asset>("BoosterManager")
      .Field("boosterGroup", &BoosterManager::boosterGroup)
      .Field("premiumGroup", &BoosterManager::premiumGroup)
      .Field("royalGroup", &BoosterManager::royalGroup)
      .Property("Instance", &BoosterManager::Instance)
      .Property("BoosterGroup", &BoosterManager::BoosterGroup)
      .With(Pellum::PropertyIdentifierAttribute{})
      .Property("PremiumGroup", &BoosterManager::PremiumGroup)
      .With(Pellum::PropertyIdentifierAttribute{})
      .Property("RoyalGroup", &BoosterManager::RoyalGroup)
      .With(Pellum::PropertyIdentifierAttribute{});
}

// Looked up anew on each call, so a reference kept across a change of city still means the former
// city's manager.
BoosterManager& BoosterManager::Instance() { return *Cities::Current().boosterManager; }

std::vector<std::pair<std::string, AbstractBooster*>> BoosterManager::Meta() const {
  std::vector<std::pair<std::string, AbstractBooster*>> all;
  for (const auto* group : Groups()) {
    for (AbstractBooster* booster : group->boosters) all.emplace_back(booster->id, booster);
  }
  return all;
}

// Has to happen before Launch, since city-wide boosters dereference their injected evaluators when
// they are activated.
void BoosterManager::Inject(const BaseParameters& parameters) {
  for (const auto& [id, booster] : Meta()) parameters.Inject(*booster);
}

void BoosterManager::Wakeup() {
  for (auto* group : Groups()) group->Wakeup();
}

void BoosterManager::Load(const IPersistentDataStorage& storage) {
  for (auto* group : Groups()) group->Load(storage);
}

void BoosterManager::Launch() {
  for (auto* group : Groups()) group->Launch();
}

void BoosterManager::Save(IPersistentDataStorage& storage) {
  for (auto* group : Groups()) group->Save(storage);
}

void BoosterManager::Prestige(IPersistentDataStorage& storage) {
  for (const auto* group : Groups()) {
    // Such a group keeps its boosters through a prestige, in memory and in storage.
    if (group->ignorePrestige) continue;
    for (AbstractBooster* booster : group->SortedBoosters()) booster->Prestige(storage);
  }
}
