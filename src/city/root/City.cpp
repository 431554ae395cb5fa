/*
 * Runs a city's view from setup to leaving: it gathers and orders the blocks, shows them, and
 * answers pause, resume, prestige and shutdown. Init must come before Show, and the state becomes
 * Shown only at the end of Show; until then a save point writes just the common settings. Saving
 * passes through Save, which refuses when the city's data says it cannot be saved. Prestige and
 * shutdown freeze game time and leave it frozen for whoever loads the next scene.
 */
#include "city/root/City.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/hub/Analytics.h"
#include "city/buildings/Block.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingPreview.h"
#include "city/camera/CameraController.h"
#include "city/factory/BulbFactory.h"
#include "city/king/BulbKingController.h"
#include "city/particles/UIParticle.h"
#include "city/root/SaveOrLog.h"
#include "city/walkers/CitizenFactory.h"
#include "core/config/Constants.h"
#include "core/events/EventDispatcher.h"
#include "core/launch/SessionSettings.h"
#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "core/storage/CityDataStorage.h"
#include "core/storage/SavePoint.h"
#include "economy/bulbs/CityPathData.h"
#include "economy/cities/Cities.h"
#include "economy/seasons/EventManager.h"
#include "engine/reflection/Enum.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/store/PurchaseHandler.h"
#include "ui/hud/MainUI.h"
#include "ui/offline/OfflineGoldPopup.h"
#include "ui/popups/GamePopupController.h"
#include "ui/prestige/PrestigePreviewCamera.h"
#include "ui/tutorial/PopupSteps.h"

namespace {

using Pellum::Settings;
using Pellum::Events::EventManager;

// Shuts down the HUD's reward particles. Callers do this before they save, so that whatever it
// settles is part of what is written. Without a HUD there is nothing to do.
void CreditFlyingRewards() {
  if (MainUI* hud = MainUI::Instance()) hud->uiParticle->ShutDown();
}

// Nothing in this class starts time again; the bootstrap of the next scene sets the scale back to
// 1.
void StopEverything() {
  engine::Time::SetScale(0);
  engine::Tween::KillAll();
}

}  // namespace

void City::Register(engine::Registry& types) {
  types.Enum<CityState>("City.CityState", {"None", "Shown"});
  types.Class<City, engine::Component>("City")
      .Field("cameraController", &City::cameraController)
      .Field("shadowCaster", &City::shadowCaster)
      .Field("fowCamera", &City::fowCamera)
      .Field("buildingPreview", &City::buildingPreview)
      .Field("prestigePreviewCamera", &City::prestigePreviewCamera)
      .Field("bulbFactory", &City::bulbFactory)
      .Field("citizenFactory", &City::citizenFactory)
      .Field("kingController", &City::kingController)
      .Field("cityData", &City::cityData)
      .Field("pathData", &City::pathData)
      .Field("mist", &City::mist)
      .Field("size", &City::size)
      .Field("center", &City::center)
      .Property("Current", &City::Current)
      .Property("State", &City::State)
      .Property("CityData", &City::CityData)
      .Property("CameraController", &City::CameraController)
      .Property("BulbFactory", &City::BulbFactory)
      .Property("CitizenFactory", &City::CitizenFactory)
      .Property("KingController", &City::KingController)
      .Property("Blocks", &City::Blocks)
      .Property("Buildings", &City::Buildings)
      .Property("LatestBlock", &City::LatestBlock)
      .Method("Save", &City::Save)
      .Method("Prestige", &City::Prestige)
      .Method("PrestigePlus", &City::PrestigePlus)
      .Method("ShutDown", &City::ShutDown)
      .Method("OnQuit", &City::OnQuit);
}

void City::Init() {
  SavePoint::SetWriter(SaveShown);
  state = CityState::None;
  cityData->OnLit.Subscribe(this, &City::OnLit);

  const std::vector<Block*> found = Owner().GetAllInChildren<Block>(engine::Search::All);
  blocks.assign(found.begin(), found.end());
  // Blocks without data get a default price, because their Data must not be asked for. The sort is
  // stable, so blocks of equal price keep the order in which they were found.
  std::ranges::stable_sort(blocks, {}, [](const Block* block) {
    return block->HasData() ? block->Data().RequiredGold() : SecuredDouble();
  });
  for (Block* block : blocks) block->Init(*this);
  // Dropped after the loop, so that blocks without data are initialised too. From here on, code
  // such as LatestBlock can call Data on any block without asking first.
  std::erase_if(blocks, [](const Block* block) { return !block->HasData(); });
  IndexBuildings();

  cameraController->Init(*this);
  bulbFactory->Init(*this);
  kingController->Init(*this);
  citizenFactory->Init(*this);
}

// Fills the list and the lookup by ID together. A repeated ID throws before the building joins the
// list, since a lookup could find only one of the two.
void City::IndexBuildings() {
  for (const Block* block : blocks) {
    for (Building* building : block->Buildings()) {
      const std::string& id = building->Data().ID();
      if (!buildingDict.emplace(id, building).second) throw std::logic_error("Two buildings show " + id);
      buildings.emplace_back(building);
    }
  }
}

// JustPrestiged chooses between a fresh sequence of bulbs and restoring the saved ones. The
// bootstrap clears the flag after this has run, so it must still be set here.
void City::Show() {
  for (Block* block : blocks) block->Show();
  if (SessionSettings::JustPrestiged) {
    bulbFactory->SpawInSequence(BulbFactory::BulbsAfterPrestige);
    TutorialCell::JustPrestiged = 1;
  } else {
    bulbFactory->SpawnRestore();
  }
  RefreshMist();
  ZoomOutCamera();
  shadowCaster->Create();
  // Set last: purchase effects and full saves from a save point are held back until the city is
  // completely up.
  state = CityState::Shown;
}

void City::OnLit() {
  for (Block* block : blocks) block->PlayFirework();
}

// Turns a count into an index: with three blocks unlocked, the camera gets 2.
void City::ZoomOutCamera() { cameraController->ZoomOutFromOriginal(cityData->UnlockedBlockCount() - 1); }

void City::RefreshMist() {
  if (mist) mist->SetActive(std::ranges::any_of(blocks, &Block::Foggy));
}

void City::OnApplicationPause(bool paused) { paused ? Pause() : Resume(true); }

void City::Pause() {
  CreditFlyingRewards();
  Save();
}

// The clock check comes before the offline bonus, which depends on how long the player was away.
void City::Resume(bool delayAds) {
  EventManager::Instance().OnApplicationResume();
  SaveOrLog([this] { cityData->DetectTimeCheat(); });
  CheckOfflineBonus(delayAds);
}

// Merges a new absence into an offer that is already open or was kept, so the player sees one
// popup and not several. The merged offer is kept again each time, so the stored one matches what
// is on screen.
void City::CheckOfflineBonus(bool delayAds) {
  GamePopupController* popups = GamePopupController::Instance();
  if (!popups || !cityData->ShouldCheckOffline(delayAds)) return;
  std::optional<OfflineOffer> offer = cityData->GetOfflineResult();
  OfflineGoldPopup* open = nullptr;
  for (const auto& popup : popups->Container().Popups()) {
    if (auto* offering = dynamic_cast<OfflineGoldPopup*>(popup.Get())) open = offering;
  }
  if (open) {
    // The open popup already shows its offer, so with no new absence there is nothing to change.
    if (!offer) return;
    open->AddBonus(*offer);
    return cityData->KeepOfflineOffer(open->Offer());
  }
  // One that the game died with comes back as it was, with the absence since the save that kept it.
  if (std::optional<OfflineOffer> kept = cityData->KeptOfflineOffer()) {
    if (offer) kept->Add(*offer);
    offer = kept;
  }
  if (!offer) return;
  // Kept before the popup opens, so that the offer is already recorded while the player decides.
  cityData->KeepOfflineOffer(*offer);
  popups->ShowOfflinePopup(*offer);
}

void City::Save() {
  // Lives until the method returns, so every write below falls within its scope.
  const SavePoint::Writing together;
  if (!cityData->CanSave()) {
    Logger::Error("City", "Cannot save, CurrentState is {0}", engine::EnumName(cityData->CurrentState()));
    return;
  }
  // The steps are wrapped one by one, so that trouble with one file does not keep the next from
  // being written.
  SaveOrLog([] { EventManager::Instance().Save(); });
  cityData->SaveLastTimeActive();
  // A prestige has put the camera back where a city starts.
  if (cityData->CurrentState() != CityData::State::Prestiging) cameraController->SaveLastCamPos();
  bulbFactory->Save();
  SaveOrLog(Cities::Save);
  SaveOrLog(Settings::SaveCommonData);
}

// Falls back to the common settings while a city is still being set up, or when its data cannot be
// saved; going to Save in that case would only log an error.
void City::SaveShown() {
  City* city = Current();
  if (city && city->state == CityState::Shown && city->cityData->CanSave()) return city->Save();
  Settings::SaveCommonData();
}

bool City::MayPrestige(std::string_view operation) const {
  if (cityData->CurrentState() != CityData::State::Prestiging) return true;
  Logger::Error("City", "Cannot {0}, CurrentState is {1}", operation,
                engine::EnumName(cityData->CurrentState()));
  return false;
}

bool City::Prestige() {
  if (!MayPrestige("Prestige")) return false;
  DoPrestige();
  return true;
}

// Order matters. Time stops and flying rewards are settled while the old progress still stands,
// then bulbs, citizens and the camera position are reset, and the data follows. The save point
// comes after the data has changed, so that it records the new start. JustPrestiged tells the next
// Show to spawn the bulbs in sequence.
void City::DoPrestige() {
  StopEverything();
  CreditFlyingRewards();
  bulbFactory->Prestige();
  citizenFactory->DespawnCitizens();
  cameraController->DeleteLastCamPos();
  SaveOrLog([this] { cityData->Prestige(); });
  SavePoint::Reached();
  SessionSettings::JustPrestiged = true;
  Analytics::OnPrestige(cityData->DataStorage().PrestigeCount(), *cityData);
}

bool City::PrestigePlus() {
  const SecuredDouble cost = Constants::PrestigePlusPlusDiamondCost;
  // Both tests come before the spending, so a refusal costs nothing.
  if (!MayPrestige("PrestigePlus") || Settings::Diamond() < cost) return false;
  Settings::SpendDiamond(cost);
  DoPrestigePlus();
  // The diamonds are already gone, so adding the cost gives the earlier balance: 500 less 100
  // leaves 400, and 100 + 400 reports 500.
  Analytics::OnSpentHard(Analytics::HardPlacements::Prestige, cost, cost + Settings::Diamond());
  return true;
}

// Unlike DoPrestige, this neither stops time nor touches bulbs, citizens or camera, as the city
// plays on. The event goes out last, so listeners find the data changed and the save point passed.
void City::DoPrestigePlus() {
  CreditFlyingRewards();
  SaveOrLog([this] { cityData->PrestigePlus(); });
  SavePoint::Reached();
  TutorialCell::JustPrestiged = 2;
  Analytics::OnPrestigePlus(cityData->DataStorage().PrestigeCount(), *cityData);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::PrestigePlusplus);
}

// Everything that can still change the city's data comes before Save, and AfterShutDown follows
// it. The purchase handler is removed first, so a late purchase cannot reach a city that is
// closing.
void City::ShutDown() {
  StopEverything();
  citizenFactory->DespawnCitizens();
  CreditFlyingRewards();
  cityData->ShutDown();
  IAPPackManager::Instance().ShutDown();
  // What the player takes in the shop from now on is the next city's, which grants it once it is shown.
  PurchaseHandler::SetHandler({});
  Save();
  cityData->AfterShutDown();
}

void City::OnQuit() { Pause(); }

Block* City::LatestBlock() const {
  // Blocks run from cheap to dear, so the first match from the back is the dearest. With prices
  // 10, 50 and 200 and the last one locked, the block at 50 is returned; with no match, null.
  const auto latest = std::find_if(blocks.rbegin(), blocks.rend(), [](const Block* block) {
    return block->Data().Unlocked() && !block->Data().IsSpecialBlock();
  });
  return latest == blocks.rend() ? nullptr : latest->Get();
}

void City::PlayPurchasedEffects(const ::CityData* data, bool hasGold, bool hasDiamond, bool hasCandy,
                                bool hasTicket) {
  // A product tied to another city shows nothing here, while null data passes for whichever city
  // is up.
  if (state != CityState::Shown || (data && data != cityData)) return;
  UIParticle& rewards = *MainUI::Instance()->uiParticle;
  const engine::Vec3 from = rewards.Middle();
  if (hasGold) rewards.SpawnCollectGoldEffect(from, 0, true, true);
  if (hasDiamond) {
    SoundManager::Instance().PlayGemSound();
    rewards.SpawnCollectDiamondEffect(from, 0, true);
  }
  if (hasCandy) rewards.SpawnCollectCandiesEffect(from, 0, true);
  if (hasTicket) rewards.SpawnCollectTicketEffect(from, 0, true);
}
