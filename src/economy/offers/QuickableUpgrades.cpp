/*
 * Describes and carries out three kinds of quick upgrade: raising a building's level, applying a
 * booster and unlocking a building. Each supplies its own title, and its Upgrade goes through
 * ViewOf to the building's data wrapper. Upgrade therefore needs the city's scene, while the
 * titles and log texts are made from the data alone.
 */
#include "economy/offers/QuickableUpgrades.h"

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "core/config/GlobalConfig.h"
#include "core/localisation/T.h"
#include "economy/boosters/Booster.h"
#include "economy/buildings/BlockData.h"
#include "engine/format/Format.h"

namespace {

using Type = Booster::BoostInfo::Type;

/// Throws when the city's scene is not up.
BuildingDataWrapper& ViewOf(const BuildingData& building) {
  return engine::Handle<Building>(building.Building())->DataWrapper();
}

}  // namespace

std::string QuickableLevelUp::Title() const {
  return engine::Format(T::_("AdBoost/Quick Upgrade - Level up to level N"), level);
}

engine::Sprite* QuickableLevelUp::Icon() const { return GlobalConfig::Instance().QuickLevelUpIcon; }

// The level is the one to reach, not the number of levels to add, as the title and the log text
// also show.
void QuickableLevelUp::Upgrade() { ViewOf(*building).FreeBulkUpgrade(level); }

std::string QuickableLevelUp::ToString() const {
  // One is added to both indexes, so block 0, building 2 is logged as "Building 1.3".
  return engine::Format("[QuickableLevelUp: Building {0}.{1} => {2} ({3})]",
                        building->BlockData().Index() + 1, building->Index() + 1, level, cost);
}

BuildingData* QuickableBooster::Target() const { return booster->TargetBuilding(); }

std::string QuickableBooster::Title() const {
  // Every type other than GoldMultiplier gets the auto collect title, so a new booster type needs
  // a case of its own.
  return booster->info.type == Type::GoldMultiplier ? T::_("AdBoost/Quick Upgrade - Profit x3")
                                                    : T::_("AdBoost/Quick Upgrade - Auto Collect");
}

engine::Sprite* QuickableBooster::Icon() const { return booster->Icon(); }

SecuredDouble QuickableBooster::Cost() const { return booster->price.value; }

std::string QuickableBooster::AnalyticsType() const { return engine::EnumName(booster->info.type); }

int QuickableBooster::AnalyticsAmount() const {
  // Auto collect counts as 1 whatever its multiplier holds; a gold multiplier of 3 is reported as
  // 3.
  return booster->info.type == Type::AutoCollect ? 1 : booster->info.multiplier.AsInt();
}

// The target is asked of the booster at this moment, not stored when the offer is made.
void QuickableBooster::Upgrade() { ViewOf(*Target()).FreeBooster(*booster); }

std::string QuickableBooster::ToString() const {
  return engine::Format("[QuickableBooster: booster=x{0} {1} ({2})]", booster->info.multiplier,
                        booster->info.type, Cost());
}

std::string QuickableUnlock::Title() const { return T::_("Game/Build"); }

void QuickableUnlock::Upgrade() { ViewOf(*building).FreeUnlock(); }
