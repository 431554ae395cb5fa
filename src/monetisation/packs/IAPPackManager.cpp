/*
 * Runs the common packs together with those of the current city and tells listeners which to show.
 * Wakeup comes first, then Operate for each city scene and ShutDown on leaving. Operate subscribes
 * to the packs' events, and each event leads to a new choice of top pack, followed by OnChanged.
 * Popups are not opened here but requested through OnShowPack.
 */
#include "monetisation/packs/IAPPackManager.h"

#include <algorithm>
#include <utility>

#include "core/launch/SessionSettings.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "economy/cities/Cities.h"
#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "monetisation/packs/IAPPackLevelUp.h"

namespace {

/// Any other pack passes each of its events at most once a visit.
bool Repeats(const AbstractIAPPack& pack) { return dynamic_cast<const IAPPack::IAPPackLevelUp*>(&pack); }

bool CanBeOffered(const AbstractIAPPack& pack) {
  return !Pellum::Settings::China() && pack.CanActivate() && !pack.HasBought();
}

}  // namespace

void IAPPackManager::Register(engine::Registry& types) {
  using Self = IAPPackManager;
  auto manager = types.Class<Self, engine::Asset>("IAPPackManager");
  manager.Field("commonIapPackGroup", &Self::commonIapPackGroup)
      .Field("cityIapPackGroups", &Self::cityIapPackGroups)
      .Property("Instance", &Self::Instance)
      .Property("PackOnTop", &Self::PackOnTop)
      .Property("PackLastChance", &Self::PackLastChance)
      .Property("ShouldShowSkinPack", &Self::ShouldShowSkinPack)
      .Property("ShouldShowChristmasPack", &Self::ShouldShowChristmasPack)
      .Method("ShowSkinPackPopup", &Self::ShowSkinPackPopup)
      .Method("ShowSpecialOfferPopup", &Self::ShowSpecialOfferPopup)
      .Method("ShowChristmasPackPopup", &Self::ShowChristmasPackPopup);
  // Data refers to packs by these names through IAPPackSelector, so renaming a slot breaks the
  // data that uses it.
  for (const auto& [slot, getter] : {std::pair{"StarterPack", &Self::StarterPack},
                                     {"DoubleStarterPack", &Self::DoubleStarterPack},
                                     {"PowerPack", &Self::PowerPack},
                                     {"MoneyPack", &Self::MoneyPack},
                                     {"UltimatePack", &Self::UltimatePack},
                                     {"SkinPack", &Self::SkinPack},
                                     {"SpecialOffer", &Self::SpecialOffer},
                                     {"LevelUp", &Self::LevelUp},
                                     {"Christmas", &Self::Christmas}}) {
    manager.Property(slot, getter).With(Pellum::PropertyIdentifierAttribute{});
  }
}

IAPPackManager& IAPPackManager::Instance() {
  // The asset is loaded on the first call and then shared, so all subscribers meet on the same
  // events.
  static IAPPackManager& instance = engine::Assets::Load<IAPPackManager>("IAPPackManager");
  return instance;
}

void IAPPackManager::Wakeup() {
  commonIapPackGroup->Wakeup();
  for (CityIAPPackGroup* group : cityIapPackGroups) group->Wakeup();
}

void IAPPackManager::Operate() {
  // This is a copy, so adding the city's packs leaves the common group's own list unchanged.
  packs = commonIapPackGroup->Packs();
  for (AbstractIAPPack* pack : CityIapPackGroup().Packs()) packs.push_back(pack);
  // Done before the prestige check, so that an unlock from before a prestige no longer counts as
  // recent.
  for (AbstractIAPPack* pack : packs) pack->SetJustUnlocked(false);
  // ShutDown is not called for a prestige, so the subscriptions below are still in place and would
  // otherwise be made twice.
  if (SessionSettings::JustPrestiged) return;  // They are still operating.

  for (AbstractIAPPack* pack : packs) {
    pack->SetCity(&Cities::Current());
    // Subscribing comes before Operate because a pack may activate inside it, as the level-up pack
    // does when CanActivate holds, and that event would be missed.
    pack->OnActivated.Subscribe(this, &IAPPackManager::OnPackActivated);
    pack->OnDeactivated.Subscribe(this, &IAPPackManager::OnPackDeactivated);
    pack->OnLastChance.Subscribe(this, &IAPPackManager::OnLastChance);
    pack->Operate();
  }
  // Needed even if no pack raised an event, because a top pack must be chosen from the new list.
  UpdateTopPack();
}

void IAPPackManager::ShutDown() {
  for (AbstractIAPPack* pack : packs) {
    pack->OnActivated.Unsubscribe(this);
    pack->OnDeactivated.Unsubscribe(this);
    pack->OnLastChance.Unsubscribe(this);
    pack->ShutDown();
  }
}

void IAPPackManager::UpdateTopPack() {
  packOnTop = nullptr;
  for (AbstractIAPPack* pack : packs) {
    // A pack in its last chance is left out here; PackLastChance finds it instead.
    if (!pack->Activated() || pack->HasBought() || pack->UsedLastChance()) continue;
    // With ends of 500, 300 and 300 the second pack wins: a tie keeps the earlier one, and common
    // packs come before the city's.
    if (!packOnTop || pack->EndTime() < packOnTop->EndTime()) packOnTop = pack;
  }
  // Raised even when the choice is unchanged, so handlers must cope with the same pack again.
  OnTopPackChanged.Raise();
}

bool IAPPackManager::Operates(const AbstractIAPPack* pack) const {
  return std::ranges::count(packs, pack) > 0;
}

AbstractIAPPack* IAPPackManager::PackLastChance() const {
  const auto found = std::ranges::find_if(packs, [](const AbstractIAPPack* pack) {
    return !pack->HasBought() && pack->UsedLastChance() && !pack->SaleExpired();
  });
  return found == packs.end() ? nullptr : *found;
}

bool IAPPackManager::ShouldShowSkinPack() const { return CanBeOffered(*SkinPack()); }

bool IAPPackManager::ShouldShowChristmasPack() const { return CanBeOffered(*Christmas()); }

CityIAPPackGroup& IAPPackManager::CityIapPackGroup() const {
  // A city without a group at its index makes at() throw std::out_of_range.
  return *cityIapPackGroups.at(Cities::Current().Index());
}

void IAPPackManager::OnPackActivated(AbstractIAPPack& pack, bool show) {
  // Operate subscribes again on the next visit. The level-up pack stays subscribed because it can
  // start several offers during one.
  if (!Repeats(pack)) pack.OnActivated.Unsubscribe(this);
  Announce();
  if (!show) return;
  // The top pack has already been updated, so the button can show the sale while its popup is
  // still waiting.
  Executor::Instance().Delay(pack.Delay(), [this, &pack] {
    // In the meantime the player may have taken it from the shop, or left its city.
    if (pack.Activated() && Operates(&pack)) OnShowPack.Raise(pack);
  });
}

void IAPPackManager::OnPackDeactivated(AbstractIAPPack& pack) {
  if (!Repeats(pack)) pack.OnDeactivated.Unsubscribe(this);
  Announce();
}

void IAPPackManager::OnLastChance(AbstractIAPPack& pack) {
  if (!Repeats(pack)) pack.OnLastChance.Unsubscribe(this);
  // Unlike a new sale, a last chance asks for its popup without a delay.
  OnShowPack.Raise(pack);
  Announce();
}

void IAPPackManager::Announce() {
  // The top pack is settled first, so that handlers of OnChanged read the new one.
  UpdateTopPack();
  OnChanged.Raise();
}
