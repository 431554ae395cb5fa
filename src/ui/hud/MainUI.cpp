/*
 * Starts the head-up display and passes on the requests to open the shop and the statistics. Parts
 * with an Init of their own are set up from OnCreate.
 */
#include "ui/hud/MainUI.h"

#include "city/particles/UIParticle.h"
#include "engine/reflection/Registry.h"
#include "ui/hud/Footer.h"
#include "ui/hud/HeaderUI.h"
#include "ui/hud/RightPanel.h"
#include "ui/popups/GamePopupController.h"
#include "ui/statistics/SummaryPanel.h"

void MainUI::Register(engine::Registry& types) {
  types.Class<MainUI, engine::Component>("MainUI")
      .Field("headerUI", &MainUI::headerUI)
      .Field("footer", &MainUI::footer)
      .Field("right", &MainUI::right)
      .Field("uiParticle", &MainUI::uiParticle)
      .Field("statistics", &MainUI::statistics)
      .Method("OpenShop", &MainUI::OpenShop)
      .Method("ShowStatistics", &MainUI::ShowStatistics);
}

void MainUI::OnCreate() {
  // This override hides the base version, so the singleton's own setup has to be called by name.
  Singleton::OnCreate();
  uiParticle->Init();
  right->Init();
}

void MainUI::OpenShop() { GamePopupController::Instance()->ShowShopPopup(); }

void MainUI::ShowStatistics() { statistics->Show(); }
