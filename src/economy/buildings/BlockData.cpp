/*
 * Takes a block from locked to unlocked to lit and joins its income to the city's. Wakeup resets
 * the state and puts the buildings in order, Load restores what was saved, and Launch passes on to
 * the buildings. Unlock opens the first building; each building that lights up then reports back,
 * and the last one lights the block. Prestige returns the block to its starting state.
 */
#include "economy/buildings/BlockData.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "analytics/telemetry/TessalyController.h"
#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "core/wiring/Shorthand.h"
#include "economy/cities/Cities.h"
#include "economy/cities/Identifiers.h"
#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "platform/Log.h"

namespace {

void Read(BlockData& block, const engine::Node& node, engine::Reader& reader) {
  reader.ReadFields(shorthand::WithTable(node, "buildings"), block);
}

}  // namespace

void BlockData::Register(engine::Registry& types) {
  types.Enum<BlockTag>("BlockTag", {"None", "A", "B", "C", "D", "E", "Park", "Hall", "Farm"});
  types.Class<Data, AbstractPersistentData>("BlockData.Data")
      .Field("lit", &Data::lit)
      .Field("unlocked", &Data::unlocked);

  types.Class<BlockData, engine::Asset, IBoosterTarget>("BlockData")
      .ReadWith(Read)
      .Field("id", &BlockData::id)
      .Field("tag", &BlockData::tag)
      .Field("prefixKey", &BlockData::prefixKey)
      .Field("nameKey", &BlockData::nameKey)
      .Field("icon", &BlockData::icon)
      .Field("requiredGold", &BlockData::requiredGold)
      .Field("isFirstBlock", &BlockData::isFirstBlock)
      .Field("isSpecialBlock", &BlockData::isSpecialBlock)
      .Field("buildings", &BlockData::buildings)
      .Field("CityIncome", &BlockData::cityIncome)
      .With(InjectParameterAttribute{Names::BuildingIncome})
      .Property("Name", &BlockData::Name)
      .Property("Prefix", &BlockData::Prefix)
      .Property("LocalName", &BlockData::LocalName)
      .Property("Icon", &BlockData::Icon)
      .Property("Index", &BlockData::Index)
      .Property("Previous", &BlockData::Previous)
      .Property("Next", &BlockData::Next)
      .Property("Buildings", &BlockData::Buildings)
      .Property("FirstBuilding", &BlockData::FirstBuilding)
      .Property("LastBuilding", &BlockData::LastBuilding)
      .Property("Unlocked", &BlockData::Unlocked)
      .Property("Lit", &BlockData::Lit)
      .Property("RequiredGold", &BlockData::RequiredGold)
      .Property("Income", &BlockData::Income)
      .Method("Unlock", &BlockData::Unlock);
}

// Has to run before Load, whose restored flags it would otherwise overwrite.
void BlockData::Wakeup() {
  lit = false;
  unlocked = OpenFromStart();

  // Sorts in place before the loop, because the neighbours, the indexes and the first building
  // that Unlock opens all follow this order. Costs of 50, 10 and 30 become 10, 30 and 50, with
  // indexes 0, 1 and 2.
  std::ranges::stable_sort(buildings, {},
                           [](const BuildingData* building) { return building->UnlockCost().Value(); });
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    BuildingData& building = *buildings[i];
    building.previous = i > 0 ? buildings[i - 1] : nullptr;
    building.next = i + 1 < buildings.size() ? buildings[i + 1] : nullptr;
    building.index = static_cast<int>(i);
    building.Wakeup(*this);
    building.OnLit.Subscribe(this, &BlockData::OnBuildingLit);
  }

  // Empties the evaluators so that nothing from an earlier run counts twice. This comes after the
  // buildings' own Wakeup, so whatever they want to add to these evaluators has to be added later.
  const auto reset = [this](AbstractEvaluator& evaluator, const char* role) {
    evaluator.RemoveAllParameters();
    evaluator.SetName("[Block] " + LocalName() + " " + role);
  };
  reset(speedMultiplier, "SpeedMultiplier");
  reset(goldMultiplier, "GoldMultiplier");
  reset(income, "BuildingIncome");
}

void BlockData::Load(const IPersistentDataStorage& storage) {
  storage.Load(*this);
  for (BuildingData* building : buildings) building->Load(storage);
  // Comes after the block's own record is loaded, because it depends on the restored unlocked
  // flag.
  AddIncomeParameter();
}

void BlockData::Launch() {
  for (BuildingData* building : buildings) building->Launch();
}

void BlockData::Save(IPersistentDataStorage& storage) {
  storage.Store(*this);
  for (BuildingData* building : buildings) building->Save(storage);
}

void BlockData::ShutDown() {
  for (BuildingData* building : buildings) building->ShutDown();
}

void BlockData::Prestige(IPersistentDataStorage& storage) {
  lit = false;
  unlocked = OpenFromStart();
  // Stores the reset state at once, without waiting for the next Save.
  storage.Store(*this);
  for (BuildingData* building : buildings) building->Prestige(storage);
  // A block that is open from the start stays unlocked and keeps its income in the city's sum.
  if (!unlocked) cityIncome->RemoveParameter(income);
}

std::shared_ptr<AbstractPersistentData> BlockData::GetPersistentData() {
  auto record = std::make_shared<Data>();
  record->lit = lit;
  record->unlocked = unlocked;
  return record;
}

void BlockData::BindPersistentData(const AbstractPersistentData& record) {
  if (const auto* saved = dynamic_cast<const Data*>(&record)) {
    lit = saved->lit;
    // A lit block counts as unlocked even if its record says otherwise, and a special block is
    // unlocked whatever was saved. A record of another type changes neither flag.
    unlocked = saved->unlocked || lit || isSpecialBlock;
  } else {
    platform::log::Error("Not valid data");
  }
}

std::string BlockData::Name() const {
  const std::string prefix = Prefix();
  const std::string localName = LocalName();
  // The space is added only between two non-empty parts: "Block" and "A" give "Block A", while an
  // empty prefix and "Park" give just "Park".
  return prefix.empty() || localName.empty() ? prefix + localName : prefix + " " + localName;
}

std::string BlockData::Prefix() const { return T::_(prefixKey); }

std::string BlockData::LocalName() const { return T::_(nameKey); }

std::vector<std::string> BlockData::GetIdentifiers() const { return IdentifiersOf("Building", buildings); }

BuildingData* BlockData::Select(std::string_view identifier) const {
  return SelectFrom("Building", buildings, identifier);
}

// Takes no gold itself; the caller pays the returned amount. A second call returns 0, so nothing
// is charged twice. The block needs at least one building.
SecuredDouble BlockData::Unlock() {
  if (unlocked) return 0;
  unlocked = true;
  AddIncomeParameter();
  // Listeners run when the income has already joined the city's, but before the first building is
  // unlocked here.
  OnUnlocked.Raise(*this);
  FirstBuilding()->Unlock();
  return requiredGold;
}

void BlockData::AddIncomeParameter() {
  if (unlocked) cityIncome->AddParameter(income);
}

// Runs for each building that lights up. The building must already count as lit when it raises its
// event, or the last one would not complete the block.
void BlockData::OnBuildingLit() {
  if (std::ranges::all_of(buildings, &BuildingData::Lit)) SetLit();
}

void BlockData::SetLit() {
  if (lit) return;
  // Set before the event is raised, so a listener that leads back here returns at once.
  lit = true;
  OnLit.Raise(*this);
  Analytics::OnBlockLit(*this);

  // A block counts as a level only the first time, not again after a prestige.
  if (Pellum::Settings::GetUnlockedBlock(*this)) return;
  // Levels are counted from 1, so the cheapest block, at index 0, reports level 1.
  const int level = globalLevelIndex + 1;
  if (auto* telemetry = TessalyController::Instance()) {
    telemetry->TrackLevel(!Cities::Current().IsCity1(), std::to_string(level), level, true);
  }
  // Marked only after the check above, which would otherwise skip the report. It is set even
  // without telemetry, so the level is not reported later.
  Pellum::Settings::SetUnlockedBlock(*this, true);
}
