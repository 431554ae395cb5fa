/*
 * Brings the game from a loaded scene to a playable city: data first, then the view, then
 * purchases and the launch report. The data managers are woken, loaded and launched once, guarded
 * by bootData, while the current city is reloaded on every boot. Purchases are accepted only
 * between the end of OnCreate and OnDestroy, or until the city shuts down, because granting one
 * may need the city that is shown.
 */
#include "city/root/CityBootstrap.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/telemetry/TessalyController.h"
#include "city/buildings/BuildingPreview.h"
#include "city/factory/BulbFactory.h"
#include "city/root/City.h"
#include "city/root/SaveOrLog.h"
#include "city/root/SceneTransition.h"
#include "city/taps/TapProcessor.h"
#include "core/input/InputManager.h"
#include "core/launch/SessionSettings.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "economy/seasons/EventManager.h"
#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/store/Inventory.h"
#include "monetisation/store/PurchaseHandler.h"
#include "monetisation/store/Store.h"
#include "ui/tutorial/TutorialManager.h"

using Pellum::Settings;
using Pellum::Events::EventManager;

namespace {

// Grants a product in order: currencies, binding to a city, pack contents, then effects, save and
// analytics. The effects only show what was granted above.
void HandlePurchased(const Inventory::Product& product) {
  const std::string& id = product.ID();
  Logger::Log("CityBootstrap", "HandlePurchased: {0}", id);
  const int gems = product.GemBonus();
  const int candies = product.CandyBonus();
  const int tickets = product.TicketBonus();
  if (gems > 0) Settings::AddDiamond(gems);
  if (candies > 0) Settings::AddCandies(candies);
  if (tickets > 0) Settings::AddTicket(tickets);
  Cities::BindProduct(product);

  SaveOrLog([&] {
    // These are separate tests and not a chain, so a product that counts as several kinds of pack
    // gets the contents of each.
    if (Store::IsStarterPack(id)) Cities::HandleBuyStarterPack(product);
    if (Store::IsLevelUpPack(id)) City::Current()->CityData().HandleBuyPack(product);
    if (Store::IsSkinPack(id)) SkinManager::Instance().HandleBuySuperSkins(true);
    if (Store::IsChristmasPack(id)) SkinManager::Instance().HandleBuyChristmasPack(true);
  });
  if (City* shown = City::Current()) {
    shown->PlayPurchasedEffects(product.City(), product.TimeTravelBonus() > 0, gems > 0, candies > 0,
                                tickets > 0);
  }
  // Saved right after the grant, so that the new balances do not wait for the next regular save.
  SaveOrLog([] { Settings::DataStorage().Save(); });
  Analytics::OnBought(product, "Shop");
}

}  // namespace

void CityBootstrap::Register(engine::Registry& types) {
  types.Class<CityBootstrap, engine::Component>("CityBootstrap")
      .Field("city", &CityBootstrap::city)
      .Field("uiRoot", &CityBootstrap::uiRoot)
      .Field("tapProcessor", &CityBootstrap::tapProcessor)
      .Field("inputManager", &CityBootstrap::inputManager)
      .Method("LogSplitTests", &CityBootstrap::LogSplitTests);
}

void CityBootstrap::OnCreate() {
  // Time stands still while data and view are built, and starts again once the city is shown. This
  // also ends the freeze that a prestige or a shutdown left behind.
  engine::Time::SetScale(0);
  BootData();
  BootView();
  engine::Time::SetScale(1);
  if (SceneTransition* transition = SceneTransition::Instance()) transition->SetLoading(false);
  Logger::ColorLog("CityBootstrap", "PLAYING {0}...", Cities::Current().ToString());
  PurchaseHandler::SetHandler(HandlePurchased);
  ReportLaunch();
}

void CityBootstrap::OnDestroy() { PurchaseHandler::SetHandler({}); }

// The flag is set after the three phases, so an exception in one of them leaves the data marked as
// not booted.
void CityBootstrap::BootData() {
  if (!bootData) {
    WakeupData();
    LoadData();
    LaunchData();
    bootData = true;
  }
  Cities::ReloadCurrent();
  Cities::Current().Operate();
  IAPPackManager::Instance().Operate();
}

// Cities wake first, because the event manager is given the parameters of a city.
void CityBootstrap::WakeupData() {
  Cities::Wakeup();
  EventManager::Instance().Wakeup(Cities::Instance().City1().Parameters());
  IAPPackManager::Instance().Wakeup();
  SkinManager::Instance().Wakeup();
}

void CityBootstrap::LoadData() {
  EventManager::Instance().Load();
  Cities::Load();
  SkinManager::Instance().Load();
}

void CityBootstrap::LaunchData() {
  EventManager::Instance().Begin();
  Cities::Launch();
}

void CityBootstrap::BootView() {
  CreateView();
  ShowView();
}

// Parameters are injected before Init, so the bulb factory has them when Init reaches it. The city
// becomes Current only once it is initialised, so code that asks for it does not meet one half set
// up.
void CityBootstrap::CreateView() {
  const Parameters& parameters = Cities::Current().Parameters();
  TimerLogger::Log("Start Injecting...");
  parameters.Inject(*tapProcessor);
  parameters.Inject(city->BulbFactory());
  TimerLogger::Log("Finish Injecting!");
  city->Init();
  City::SetCurrent(city);
}

// The objects are activated before Show, and input is enabled after the city is up and the offline
// check is done, so that early taps do not reach an unfinished view.
void CityBootstrap::ShowView() {
  uiRoot->SetActive(true);
  city->Owner().SetActive(true);
  city->Show();
  // A launch counts as a return to the game, but not as one from an ad.
  city->Resume(false);
  inputManager->SetEnabled(true);
  tapProcessor->SetEnabled(true);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->Active();
  // Cleared once Show has used it, so the next scene load restores the saved bulbs.
  SessionSettings::JustPrestiged = false;
  city->BuildingPreview().Init();
}

// Indices start at 0 and the reported level at 1, so global index 4 is sent as 5.
void CityBootstrap::ReportLaunch() {
  TessalyController::Instance()->TrackLaunch(static_cast<double>(Settings::Diamond()),
                                             static_cast<double>(Cities::Current().Gold()),
                                             GetCurrentBlockData().GlobalLevelIndex() + 1);
}

void CityBootstrap::LogSplitTests() { SplittestController::Instance().LogAll(); }

// The current block is the first that is not lit: with lit, lit, dark it is the third. When every
// block is lit, the last one stands in; the list must not be empty.
const BlockData& CityBootstrap::GetCurrentBlockData() {
  const std::vector<BlockData*>& blocks = Cities::Current().Blocks();
  const auto dark = std::ranges::find_if_not(blocks, &BlockData::Lit);
  return dark == blocks.end() ? *blocks.back() : **dark;
}
