/*
 * Takes a city through its life cycle and keeps its currencies and titles. Wakeup builds the
 * parameters, injects them and links the blocks and buildings; Load then fills all of it from the
 * city's file, Launch starts it, and Operate ties it to the scene being booted. The file is opened
 * by whoever asks for it first, so gold and cells can be read even before Wakeup. Every change of
 * a balance goes through SetGold or SetCell, which store the amount and then tell the listeners.
 */
#include "economy/cities/CityData.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include <fmt/core.h>

#include "analytics/splittests/SplittestController.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/profile/Arriving.h"
#include "core/storage/CityDataStorage.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/cities/GameConfig.h"
#include "economy/power_ups/PowerUpManager.h"
#include "economy/upgrades/UpgradableManager.h"
#include "economy/wheel/SpinItemManager.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"

namespace {

/// "RRGGBBAA"
std::string Hexadecimal(engine::Color color) {
  std::string text;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // The padding keeps every channel two digits wide: a byte of 10 becomes "0A".
    text += fmt::format("{:02X}", engine::ToByte(channel));
  }
  return text;
}

}  // namespace

// The constructor and destructor are defined here because the header only declares
// CityDataStorage, and destroying the unique_ptr to it needs the full type.
CityData::CityData() = default;
CityData::~CityData() = default;

void CityData::Wakeup() {
  currentState = State::None;
  parameters = std::make_unique<::Parameters>(this);
  powerUpManager->SetCityData(*this);
  upgradableManager->SetCityData(*this);
  boosterManager->SetCityData(*this);
  // The managers must know their city and hold the parameters before they wake up below.
  InjectParameters();

  powerUpManager->Wakeup();
  upgradableManager->Wakeup();
  boosterManager->Wakeup();

  int blockCount = 0;
  int buildingCount = 0;
  for (BlockData* block : blocks) {
    block->index = blockCount++;
    // Numbering runs on across blocks in design order: with blocks of 3 and 2 buildings, the
    // second block's get 3 and 4.
    for (BuildingData* building : block->buildings) building->globalIndex = buildingCount++;
  }
  LinkBlocks();
}

void CityData::InjectParameters() {
  parameters->Inject(*this);
  boosterManager->Inject(*parameters);
  powerUpManager->Inject(*parameters);
  for (Upgradable* upgrader : upgradableManager->Upgradables()) parameters->Inject(*upgrader);
  for (BlockData* block : Blocks()) parameters->Inject(*block);
  // A second pass, so that every block has been injected before the first building is.
  for (BlockData* block : Blocks()) {
    for (BuildingData* building : block->buildings) parameters->Inject(*building);
  }
}

void CityData::LinkBlocks() {
  // Emptied first, so that waking up again does not list the buildings twice.
  buildings.clear();
  BlockData* previous = nullptr;
  for (BlockData* block : Blocks()) {
    block->city = this;
    block->Wakeup();
    block->OnLit.Subscribe(this, &CityData::OnBlockLit);
    for (BuildingData* building : block->buildings) {
      // Unlocking and lighting both decide whether a building is waiting for bulbs, so either one
      // refreshes the cached flag.
      building->OnLit.Subscribe(this, &CityData::RefreshHasUnlitBuilding);
      building->OnUnlocked.Subscribe(this, &CityData::RefreshHasUnlitBuilding);
      buildings.push_back(building);
    }
    if (previous) {
      block->previous = previous;
      previous->next = block;
      // Joins the buildings across the block boundary, so that a walk along Next covers the whole
      // city, as Statistics needs. Each block must therefore have at least one building.
      block->FirstBuilding()->previous = previous->LastBuilding();
      previous->LastBuilding()->next = block->FirstBuilding();
    }
    previous = block;
  }
}

void CityData::Load() {
  BindInventory();
  // SetCell reports changes only, so the balance that was saved has to be passed on here.
  Parameters().OnCellChanged(Cell());
  CityDataStorage& storage = DataStorage();
  powerUpManager->Load(storage);
  upgradableManager->Load(storage);
  boosterManager->Load(storage);
  powerUpManager->BindParameters(*parameters);
  for (BlockData* block : Blocks()) block->Load(storage);
}

void CityData::Launch() {
  for (BlockData* block : Blocks()) block->Launch();
  // The events only refresh the flag later on; this gives it its value for the loaded state.
  RefreshHasUnlitBuilding();
  powerUpManager->Resume();
  boosterManager->Launch();
}

void CityData::Operate() {
  // The game configuration and the spin items are shared between cities, so each boot hands them
  // to the parameters of the city now opening.
  Parameters().Inject(GameConfig::Instance());
  Parameters().Inject(SpinItemManager::Instance());
  currentState = State::Operating;
}

void CityData::Save() {
  CityDataStorage& storage = DataStorage();
  powerUpManager->Save(storage);
  upgradableManager->Save(storage);
  boosterManager->Save(storage);
  for (BlockData* block : Blocks()) block->Save(storage);
  // Writes the file last, after the managers and blocks have put their state into the storage.
  storage.Save();
}

void CityData::ShutDown() {
  currentState = State::ShuttingDown;
  for (BlockData* block : Blocks()) block->ShutDown();
}

void CityData::Unlock() {
  DataStorage().SetUnlocked(true);
  DataStorage().Save();
}

void CityData::OnBlockLit() {
  // Runs for each block that lights up, but raises the city's event only if no block is left
  // unlit.
  if (std::ranges::all_of(blocks, &BlockData::Lit)) OnLit.Raise(*this);
}

std::string CityData::Title(std::string_view key) const {
  return engine::Format(T::_(key), Hexadecimal(titleColorBright), Hexadecimal(titleColor));
}

std::string CityData::PlainTitle(std::string_view key) {
  // The braces are in the pattern because the text is not formatted here: a tag such as
  // <color=#{0}> still has its placeholder and goes with it.
  static const std::regex markup("<[a-zA-z0-9#/={}]*?>");
  std::string plain;
  for (const char letter : std::regex_replace(T::_(key), markup, "")) {
    // Goes byte by byte, which leaves UTF-8 intact, since a line break byte never occurs inside a
    // longer character.
    plain += letter == '\n' ? T::_("Game/Space") : std::string(1, letter);
  }
  return plain;
}

int CityData::RequiredTickets() const {
  return SplittestController::Instance().EarlierCity2() ? requiredTicketsFaster : requiredTickets;
}

Parameters& CityData::Parameters() const {
  if (!parameters) throw std::logic_error(name + " has not been woken up");
  return *parameters;
}

CityDataStorage& CityData::DataStorage() const {
  if (!dataStorage) {
    // The pointer is set before the starter gold is given, because SetGold calls this method again
    // and must find the storage open. A file that already has a gold entry, even 0, gets no
    // starter gold.
    dataStorage = CityDataStorageResolver::Resolve(dataName, oldData);
    // Opening the file is no change to the city, so reading may do it.
    if (!dataStorage->HasData(CityDataStorage::GoldKey)) const_cast<CityData*>(this)->SetGold(starterGold);
  }
  return *dataStorage;
}

SecuredDouble CityData::Gold() const { return DataStorage().Gold(); }

SecuredDouble CityData::ShownGold() const {
  return Pellum::Arriving::Shown(Pellum::Arriving::Counter::Gold, Gold());
}

void CityData::SetGold(SecuredDouble gold) {
  DataStorage().SetGold(gold);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::GoldChanged);
  OnChanged.Raise(*this, "gold");
}

void CityData::AddGold(SecuredDouble gold) {
  if (!(gold > 0)) return;
  // The total is raised before SetGold notifies, so listeners see both numbers updated. Adding 25
  // to 100 gold gives 125 and raises the total by 25. Starter gold and spending bypass the total.
  DataStorage().SetTotalEarning(DataStorage().TotalEarning() + gold.Round());
  SetGold(Gold() + gold.Round());
}

void CityData::SpendGold(SecuredDouble gold) {
  if (gold > 0) SetGold(Gold() - gold.Round());
}

SecuredDouble CityData::Cell() const { return DataStorage().Cell(); }

void CityData::SetCell(SecuredDouble cells) {
  DataStorage().SetCell(cells);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::CellChanged);
  // Before Wakeup there are no parameters to tell; Load passes them the balance later.
  if (parameters) parameters->OnCellChanged(cells);
  OnChanged.Raise(*this, "cell");
}

void CityData::AddCell(SecuredDouble cells) {
  if (cells > 0) SetCell(Cell() + cells.Round());
}

void CityData::SpendCell(SecuredDouble cells) {
  if (cells > 0) SetCell(Cell() - cells.Round());
}
