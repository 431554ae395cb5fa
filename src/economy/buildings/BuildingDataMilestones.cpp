// The part of BuildingData that applies and looks up its milestones.

#include <algorithm>

#include "economy/buildings/BuildingData.h"

void BuildingData::CheckActivateMicroBoost(int level, bool triggerEvent) {
  for (MicroBoost& boost : microBoosts) {
    // Relies on the ascending order of levels. With milestones at 10, 25 and 50, level 30
    // activates the first two and stops at the third.
    if (boost.level > level) break;
    // Lets this run after every upgrade without multiplying a factor in twice or repeating its
    // event.
    if (boost.activated) continue;
    ActivateMicroboost(boost, true);
    if (triggerEvent) OnUnlockedMicroBoost.Raise(*this, boost);
  }
}

void BuildingData::ActivateMicroboost(MicroBoost& boost, bool active) {
  boost.activated = active;
  // Money raises the value product. Speed goes to the duration product, where its factor is the
  // inverse of the multiplier.
  if (boost.type == MicroType::Money) {
    active ? AddValueParameter(boost.Parameter()) : RemoveValueParameter(boost.Parameter());
  } else {
    active ? AddDurationParameter(boost.Parameter()) : RemoveDurationParameter(boost.Parameter());
  }
}

void BuildingData::DeactivateAllMicroBoosts() {
  // Clearing the activated flags lets the same milestones be reached again after a prestige.
  for (MicroBoost& boost : microBoosts) ActivateMicroboost(boost, false);
}

const MicroBoost* BuildingData::NextMicroBoost() const {
  // Finds the first level strictly above the current one, so a milestone at exactly this level
  // counts as reached.
  const auto above = std::ranges::upper_bound(microBoosts, CurrentLevel(), {}, &MicroBoost::level);
  return above == microBoosts.end() ? nullptr : &*above;
}

const MicroBoost* BuildingData::LastMicroBoost() const {
  const auto above = std::ranges::upper_bound(microBoosts, CurrentLevel(), {}, &MicroBoost::level);
  return above == microBoosts.begin() ? nullptr : &*(above - 1);
}

const MicroBoost* BuildingData::BoostAtLevel(int level) const {
  const auto found = std::ranges::find(microBoosts, level, &MicroBoost::level);
  return found == microBoosts.end() ? nullptr : &*found;
}

int BuildingData::LastEvolvedIndex() const {
  const MicroBoost* last = LastMicroBoost();
  return last ? last->evoledIndex : 0;
}

int BuildingData::PreviousBoostLevel() const {
  const MicroBoost* last = LastMicroBoost();
  // With no milestone reached, progress is measured from level 1.
  return last ? last->level : 1;
}

int BuildingData::NextBoostLevel() const {
  const MicroBoost* coming = NextMicroBoost();
  return coming ? coming->level : -1;
}

float BuildingData::NextBoostProgress() const {
  // Leaves before the -1 of NextBoostLevel could enter the division.
  if (UnlockedAllMicroBoost()) return -1;
  const int from = PreviousBoostLevel();
  // Between milestones at 10 and 25, level 16 gives 6 / 15 = 0.4.
  return static_cast<float>(CurrentLevel() - from) / static_cast<float>(NextBoostLevel() - from);
}

bool BuildingData::EvolvedBetweenLevels(int min, int max) const {
  return std::ranges::any_of(microBoosts, [=](const MicroBoost& boost) {
    return boost.evolved && min <= boost.level && boost.level <= max;
  });
}

BuildingData::LevelUp BuildingData::Find(SecuredDouble moneyMin, SecuredDouble moneyMax) const {
  const MicroBoost* coming = NextMicroBoost();
  if (!coming) return {};
  const SecuredDouble cost = GetEffectiveBulkCost(coming->level);
  // Both ends of the range are included; a cost outside it gives level 0.
  return moneyMin <= cost && cost <= moneyMax ? LevelUp{cost, coming->level} : LevelUp{};
}
