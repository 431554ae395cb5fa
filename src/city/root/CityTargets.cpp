// Where the city sends its bulbs.

#include <algorithm>

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/root/City.h"
#include "economy/cities/CityData.h"
#include "engine/math/Random.h"

// Data without a view is skipped, so the list holds no null and may be shorter than the data's
// own; the choosers below rely on that.
std::vector<Building*> City::GetCanEnterBuildings() const {
  std::vector<Building*> views;
  for (const BuildingData* data : cityData->GetCanEnterBuildings()) {
    if (Building* view = data->Building()) views.push_back(view);
  }
  return views;
}

Building* City::GetRandomCanEnterBuilding() const {
  const std::vector<Building*> open = GetCanEnterBuildings();
  return open.empty() ? nullptr : open[engine::random::Range(0, static_cast<int>(open.size()))];
}

Building* City::GetCanEnterBuildingWithSmallestDuration() const {
  const std::vector<Building*> open = GetCanEnterBuildings();
  // The minimum of an empty range is undefined, so this case has to leave first.
  if (open.empty()) return nullptr;
  return std::ranges::min(
      open, {}, [](const Building* building) { return building->DataWrapper().EffectiveCollectDuration(); });
}

Building* City::GetCanEnterBuildingWithPower(SecuredDouble power) const {
  const std::vector<Building*> open = GetCanEnterBuildings();
  if (open.empty()) return nullptr;
  // Picks the smallest need that is at least the given power, and if there is none, the largest
  // need. For a power of 10, needs of 4, 12 and 15 give 12, while 4 and 7 give 7.
  return std::ranges::min(open, [&](const Building* first, const Building* second) {
    const SecuredDouble firstNeeds = first->DataWrapper().NeededBulb();
    const SecuredDouble secondNeeds = second->DataWrapper().NeededBulb();
    const bool neitherWastes = firstNeeds >= power && secondNeeds >= power;
    return neitherWastes ? firstNeeds < secondNeeds : firstNeeds > secondNeeds;
  });
}

// Gives null for an id that is not in the dictionary.
Building* City::GetBuildingByID(std::string_view id) const {
  const auto found = buildingDict.find(id);
  return found == buildingDict.end() ? nullptr : found->second.Get();
}
