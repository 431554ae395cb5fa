/*
 * Wakes a group's packs and settles which of them are operated. Loading rejects a group with an
 * empty slot, waking drops the earlier choice, and the first call of Packs then makes and keeps a
 * new one.
 */
#include "monetisation/packs/IAPPackGroup.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/splittests/SplittestController.h"
#include "engine/reflection/Registry.h"

void IAPPackGroup::Register(engine::Registry& types) {
  types.Class<IAPPackGroup, engine::Asset>("IAPPackGroup");
  types.Class<CommonIAPPackGroup, IAPPackGroup>("CommonIAPPackGroup")
      .Field("skinPack", &CommonIAPPackGroup::skinPack)
      .Field("specialOffer", &CommonIAPPackGroup::specialOffer)
      .Field("levelUp", &CommonIAPPackGroup::levelUp)
      .Field("christmas", &CommonIAPPackGroup::christmas);
  types.Class<CityIAPPackGroup, IAPPackGroup>("CityIAPPackGroup")
      .Field("starterPack", &CityIAPPackGroup::starterPack)
      .Field("doubleStarterPack", &CityIAPPackGroup::doubleStarterPack)
      .Field("powerPack", &CityIAPPackGroup::powerPack)
      .Field("moneyPack", &CityIAPPackGroup::moneyPack)
      .Field("ultimatePack", &CityIAPPackGroup::ultimatePack);
}

void IAPPackGroup::Wakeup() {
  packs.clear();
  // Packs that ChoosePacks will leave out are woken too.
  for (AbstractIAPPack* pack : AllPacks()) pack->Wakeup();
}

const IAPPackGroup::List& IAPPackGroup::Packs() {
  // An empty list stands for "not chosen yet". Once filled, the choice holds until the next
  // Wakeup, even if a split test answers differently.
  if (packs.empty()) packs = ChoosePacks();
  return packs;
}

void IAPPackGroup::OnLoaded() {
  if (std::ranges::count(AllPacks(), nullptr) > 0)
    throw std::runtime_error("a slot of the group has no pack");
}

IAPPackGroup::List CityIAPPackGroup::ChoosePacks() const {
  // One of the two starter packs is dropped, so four of the five slots are operated.
  const bool twoStarters = SplittestController::Instance().DoubleStarterPack();
  return {twoStarters ? doubleStarterPack : starterPack, moneyPack, powerPack, ultimatePack};
}
