/*
 * Makes a city's design data, live state and a few operations reachable by name through the
 * engine's type registry. Fields expose the members that design data fills, properties go through
 * getters and, for a few, setters, and methods forward to the member functions. The helper types
 * that CityData hands out are described in the same call, so that values such as a prestige result
 * or the storage can be looked into as well.
 */
#include "core/storage/CityDataStorage.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/CityData.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableManager.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"

// The strings are the names that data and tools have to use, so renaming a C++ member leaves them
// intact, while changing a string breaks whatever refers to it.
void CityData::Register(engine::Registry& types) {
  // The names carry no values, so they have to stay in the order in which State declares its
  // enumerators.
  types.Enum<State>("CityData.State", {"None", "Operating", "Prestiging", "ShuttingDown"});
  types.Class<PrestigeResult>("CityData.PrestigeResult").Field("Cells", &PrestigeResult::Cells);
  // TotalEarning is the one entry here with a setter; the rest can be read but not written through
  // reflection. GetPrestigeResult computes from that total, so writing it changes the cells that a
  // prestige would give.
  types.Class<CityDataStorage>("CityDataStorage")
      .Property("TotalEarning", &CityDataStorage::TotalEarning, &CityDataStorage::SetTotalEarning)
      .Property("PrestigeCount", &CityDataStorage::PrestigeCount)
      .Property("LastPrestige", &CityDataStorage::LastPrestige)
      .Property("LastPrestigeIsPlus", &CityDataStorage::LastPrestigeIsPlus)
      .Property("LastActiveTime", &CityDataStorage::LastActiveTime)
      .Property("Unlocked", &CityDataStorage::Unlocked);

  // Four nodes are registered under capitalised names that differ from their members, such as
  // "AutoIncome" for `autoIncome`. Each `With` applies to the field just before it, so the two
  // must be moved together. Gold and Cell are the two properties with setters. Reading
  // TimeSinceLastActive consults the clock, so its value changes between reads, and calling
  // IncomeForPeriod leaves its argument in the `autoIncomePeriod` node. GetPrestigeResult merely
  // computes the cells; the methods that carry out a prestige are not registered.
  types.Class<CityData, engine::Asset>("CityData")
      .Field("id", &CityData::id)
      .Field("sceneName", &CityData::sceneName)
      .Field("nameKey", &CityData::nameKey)
      .Field("icon", &CityData::icon)
      .Field("titleColor", &CityData::titleColor)
      .Field("titleColorBright", &CityData::titleColorBright)
      .Field("titleOutlineColor", &CityData::titleOutlineColor)
      .Field("dataName", &CityData::dataName)
      .Field("oldData", &CityData::oldData)
      .Field("requiredTickets", &CityData::requiredTickets)
      .Field("requiredTicketsFaster", &CityData::requiredTicketsFaster)
      .Field("starterGold", &CityData::starterGold)
      .Field("powerUpManager", &CityData::powerUpManager)
      .Field("upgradableManager", &CityData::upgradableManager)
      .Field("boosterManager", &CityData::boosterManager)
      .Field("blocks", &CityData::blocks)
      .Field("AutoIncome", &CityData::autoIncome)
      .With(InjectParameterAttribute{Names::CityAutoIncome})
      .Field("AutoIncomePeriod", &CityData::autoIncomePeriod)
      .With(InjectParameterAttribute{Names::AutoIncomePeriod})
      .Field("GoldMultiplierNoVideo", &CityData::goldMultiplierNoVideo)
      .With(InjectParameterAttribute{Names::GoldMultiplierNoVideo})
      .Field("OfflineMaxDuration", &CityData::offlineMaxDuration)
      .With(InjectParameterAttribute{Names::OfflineMaxDuration})
      .Property("Gold", &CityData::Gold, &CityData::SetGold)
      .Property("Cell", &CityData::Cell, &CityData::SetCell)
      .Property("Name", &CityData::Name)
      .Property("PureName", &CityData::PureName)
      .Property("Index", &CityData::Index)
      .Property("IsCity1", &CityData::IsCity1)
      .Property("RequiredTickets", &CityData::RequiredTickets)
      .Property("TrueNoAds", &CityData::TrueNoAds)
      .Property("CurrentState", &CityData::CurrentState)
      .Property("Parameters", &CityData::Parameters)
      .Property("DataStorage", &CityData::DataStorage)
      .Property("Blocks", &CityData::Blocks)
      .Property("Buildings", &CityData::Buildings)
      .Property("UnlockedBlockCount", &CityData::UnlockedBlockCount)
      .Property("HadLitBuilding", &CityData::HadLitBuilding)
      .Property("LitBuildingCount", &CityData::LitBuildingCount)
      .Property("LitBuildingCountNoSpecial", &CityData::LitBuildingCountNoSpecial)
      .Property("UnlockedPrestigeBuildingCountNoSpecial", &CityData::UnlockedPrestigeBuildingCountNoSpecial)
      .Property("NeededBulbs", &CityData::NeededBulbs)
      .Property("HasUnlitBuilding", &CityData::HasUnlitBuilding)
      .Property("HighestBuildingEver", &CityData::HighestBuildingEver)
      .Property("HasStarterPack", &CityData::HasStarterPack)
      .Property("HasLittleStarterPack", &CityData::HasLittleStarterPack)
      .Property("TimeSinceLastActive", &CityData::TimeSinceLastActive)
      .Method("AddGold", &CityData::AddGold)
      .Method("SpendGold", &CityData::SpendGold)
      .Method("AddCell", &CityData::AddCell)
      .Method("SpendCell", &CityData::SpendCell)
      .Method("Unlock", &CityData::Unlock)
      .Method("Save", &CityData::Save)
      .Method("IncomeForPeriod", &CityData::IncomeForPeriod)
      .Method("GetPrestigeResult", &CityData::GetPrestigeResult)
      .Method("LightUpLastBlock", &CityData::LightUpLastBlock)
      .Method("LightUpLastBuilding", &CityData::LightUpLastBuilding);
}
