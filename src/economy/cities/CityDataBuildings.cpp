// The part of CityData that counts and picks among its blocks and buildings.

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/storage/CityDataStorage.h"
#include "economy/cities/CityData.h"
#include "economy/cities/Identifiers.h"
#include "economy/offers/QuickableUpgrades.h"
#include "engine/format/Format.h"

namespace {

using BuildingList = std::vector<BuildingData*>;

// Keeps the order of the input. The condition may be a lambda or a pointer to a member function,
// as the standard range algorithms accept both.
BuildingList Where(const BuildingList& buildings, auto wanted) {
  BuildingList found;
  std::ranges::copy_if(buildings, std::back_inserter(found), wanted);
  return found;
}

int Count(const auto& items, auto wanted) { return static_cast<int>(std::ranges::count_if(items, wanted)); }

// A single bulb carries the whole requirement. It is announced before it enters, and the building
// is lit last.
void FeedAndLight(BuildingData& building) {
  Parameter bulb(building.RequiredBulbs());
  building.BulbWillEntered(bulb);
  building.BulbEntered(bulb);
  building.LightUp();
}

}  // namespace

const std::vector<BlockData*>& CityData::Blocks() const {
  // Sorted at the first call and again when the number of blocks differs. While the number stays
  // the same, the order does too, even if a price changes.
  if (sortedBlocks.size() != blocks.size()) {
    sortedBlocks = blocks;
    // The sort is stable, so blocks of equal price keep their design order: prices of 500, 100 and
    // 100 give the two at 100 as designed, then the 500.
    std::ranges::stable_sort(sortedBlocks, {},
                             [](const BlockData* block) { return block->RequiredGold().Value(); });
  }
  return sortedBlocks;
}

std::vector<std::string> CityData::GetIdentifiers() const { return IdentifiersOf("Block", Blocks()); }

BlockData* CityData::Select(std::string_view identifier) const {
  return SelectFrom("Block", Blocks(), identifier);
}

int CityData::UnlockedBlockCount() const { return Count(blocks, &BlockData::Unlocked); }

int CityData::LitBuildingCount() const { return Count(buildings, &BuildingData::Lit); }

int CityData::LitBuildingCountNoSpecial() const {
  return Count(buildings,
               [](const BuildingData* building) { return building->Lit() && !building->IsSpecial(); });
}

int CityData::UnlockedPrestigeBuildingCountNoSpecial() const {
  return Count(buildings, [](const BuildingData* building) {
    // A building that is locked now still counts if it has received its diamond before.
    return !building->IsSpecial() && (building->Unlocked() || building->ReceivedDiamond());
  });
}

BuildingList CityData::GetUnlitBuildings() const {
  return Where(buildings,
               [](const BuildingData* building) { return building->Unlocked() && !building->Lit(); });
}

BuildingList CityData::GetCanEnterBuildings() const { return Where(buildings, &BuildingData::CanEnter); }

float CityData::NeededBulbs() const {
  // A surplus in one building does not make up for a lack in another. One that needs 10 and has 4
  // adds 6; one that needs 5 and has 8 adds 0, so the sum is 6 and not 3.
  float needed = 0;
  for (const BuildingData* building : buildings) {
    if (building->Unlocked())
      needed += std::max((building->RequiredBulbs() - building->Bulbs()).AsFloat(), 0.0f);
  }
  return needed;
}

SecuredDouble CityData::MaxRequiredBulbOfUnlitBuildings() const {
  // Stays at the default value when no building is waiting.
  SecuredDouble most;
  for (const BuildingData* building : GetUnlitBuildings())
    most = SecuredDouble::Max(most, building->RequiredBulbs());
  return most;
}

int CityData::HighestBuildingEver() const {
  // The run ends at the first building without its diamond, and later ones that have theirs are
  // not counted. If the first three have it and the fourth does not, the third, with global index
  // 2, gives 3. An empty list gives 0.
  const auto neverLit = std::ranges::find_if_not(buildings, &BuildingData::ReceivedDiamond);
  return neverLit == buildings.begin() ? 0 : (*std::prev(neverLit))->GlobalIndex() + 1;
}

std::vector<std::pair<std::string, std::string>> CityData::Statistics() const {
  // Follows Next across the blocks to the first building without its diamond, or to the last
  // building if all have theirs. It therefore needs the links from Wakeup and at least one block.
  // Both numbers count from 1: block index 1 and building index 2 read "2-3".
  const BuildingData* reached = Blocks().front()->FirstBuilding();
  while (reached->ReceivedDiamond() && reached->Next()) reached = reached->Next();
  return {{"prestige_count", DataStorage().PrestigeCount().ToString()},
          {"highest_building",
           engine::Format("{0}-{1}", reached->BlockData().Index() + 1, reached->Index() + 1)}};
}

CityData::LevelUp CityData::Find(SecuredDouble min, SecuredDouble max) const {
  LevelUp best;
  for (BuildingData* building : buildings) {
    // Level-ups are offered only for lit buildings that have no broker.
    if (!building->Lit() || building->HasBroker()) continue;
    const auto [cost, level] = building->Find(min, max);
    // Level 0 means that the building has nothing in the range. Of equal costs the first one found
    // stays.
    if (level > 0 && (!best.building || cost > best.cost)) best = {building, cost, level};
  }
  return best;
}

std::unique_ptr<IQuickableUpgrade> CityData::FindQuickUpgrade(SecuredDouble min, SecuredDouble max) const {
  const LevelUp found = Find(min, max);
  return found.building ? std::make_unique<QuickableLevelUp>(*found.building, found.level, found.cost)
                        : nullptr;
}

std::unique_ptr<IQuickableUpgrade> CityData::RandomOne() const {
  // Nothing is drawn at random: over the widest range, this is the dearest level-up that Find can
  // offer.
  return FindQuickUpgrade(0, std::numeric_limits<double>::max());
}

std::unique_ptr<IQuickableUpgrade> CityData::FindQuickUnlock(SecuredDouble min, SecuredDouble max) const {
  BuildingData* best = nullptr;
  for (BuildingData* building : buildings) {
    if (building->IsSpecial() || building->Unlocked() || !building->Unlockable() || building->HasBroker())
      continue;
    const SecuredDouble cost = building->UnlockCost();
    // Both ends of the range count. Between 100 and 500, costs of 80, 300, 450 and 600 yield the
    // one at 450.
    if (min <= cost && cost <= max && (!best || cost > best->UnlockCost())) best = building;
  }
  return best ? std::make_unique<QuickableUnlock>(*best) : nullptr;
}

void CityData::LightUpLastBlock() {
  // The block chosen is the first unlit one in order of price, not the last in the list.
  const auto block = std::ranges::find_if_not(Blocks(), &BlockData::Lit);
  if (block == Blocks().end()) return;
  (*block)->Unlock();
  for (BuildingData* building : (*block)->buildings) {
    building->SetUnlockable();
    building->Unlock();
    // Buildings that can take no more bulbs are passed over, so a partly lit block can be
    // completed.
    if (building->CanEnter()) FeedAndLight(*building);
  }
}

void CityData::LightUpLastBuilding() {
  // Ordinary blocks come first; a special one is taken only when no ordinary block is left unlit.
  auto block = std::ranges::find_if(
      Blocks(), [](const BlockData* each) { return !each->Lit() && !each->IsSpecialBlock(); });
  if (block == Blocks().end()) block = std::ranges::find_if_not(Blocks(), &BlockData::Lit);
  if (block == Blocks().end()) return;
  if (!(*block)->Unlocked()) {
    (*block)->Unlock();
    return;
  }
  // Each call takes one step and returns: a locked block is unlocked, and a later call unlocks its
  // first suitable building, which the call after that feeds and lights.
  for (BuildingData* building : (*block)->buildings) {
    if (building->Lit() || building->NotUnlockable()) continue;
    if (!building->Unlocked()) {
      building->Unlock();
    } else if (building->Bulbs() < building->RequiredBulbs()) {
      FeedAndLight(*building);
    }
    return;
  }
}
