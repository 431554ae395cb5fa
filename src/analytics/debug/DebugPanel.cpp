/*
 * Gives makers live figures from the economy and commands that change it. Register builds one
 * reflected class from three sources: the panel's own members, the readouts, which are computed
 * whenever they are read, and the tools, whose attributes carry the group, order and label that a
 * menu needs. The gold and cell amounts held here are only what the Add tools will give, and stay
 * apart from what the city owns. OnUpdate announces a change every frame. Readouts cope with a
 * game that is still starting, while most cheats need the cities to be ready.
 */
#include "analytics/debug/DebugPanel.h"

#include <algorithm>
#include <cmath>

#include "city/camera/CameraController.h"
#include "city/factory/BulbFactory.h"
#include "city/king/BulbKingController.h"
#include "city/root/City.h"
#include "city/root/SceneTransition.h"
#include "core/config/GlobalConfig.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "economy/cities/Cities.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "standins/ads/AdSdk.h"
#include "ui/gates/LockUI.h"
#include "ui/popups/GamePopupController.h"
#include "ui/tutorial/TutorialManager.h"

namespace {

using engine::Format;
using Pellum::Settings;
using Amount = std::optional<SecuredDouble>;
using Builder = engine::ClassBuilder<DebugPanel>;
using Tool = MasterTool::MethodAttribute;

// Both amounts start here, so the first AddGold gives 10000 unless the amount was changed before.
constexpr double FirstAmount = 10000;
constexpr float ZoomStep = 0.5f;

/// None while the game is still starting.
CityData* Played() { return Cities::Ready() ? &Cities::Current() : nullptr; }

// Takes a pointer to a member of Parameters, so that one function serves every figure. The result
// is none while the cities are starting, while the city has no parameters, or when that handle is
// empty.
template <class Node>
Amount Read(engine::Handle<Node> Parameters::*node) {
  if (!Played() || !Played()->HasParameters()) return std::nullopt;
  const auto& found = Played()->Parameters().*node;
  return found ? Amount(found->Value()) : std::nullopt;
}

// Takes a pointer to the PowerUpManager getter for one power-up. The floor of zero keeps an
// expired one from showing a negative rest: -3 is given as 0.
template <class Getter>
Amount Remaining(Getter powerUp) {
  if (!Played()) return std::nullopt;
  return std::max((PowerUpManager::Instance().*powerUp)().Remaining(), SecuredDouble(0));
}

std::string Bulbs() {
  // Bulbs are counted by the factory in the scene, so a loaded save is not enough: without a shown
  // city the line keeps its label and has no figures.
  if (!City::Current()) return "B/R: /";
  return Format("B/R: {0:0.#}/{1:0.#}", City::Current()->BulbFactory().TotalBulbs(), Played()->NeededBulbs());
}

std::string TotalEarning() {
  return Format("Total E: {0:0.#}", Played() ? Amount(Played()->DataStorage().TotalEarning()) : std::nullopt);
}

// Never falls below 10, so that the next tenfold step still has something to grow from: 1000
// becomes 100, but 50 becomes 10 and 10 stays 10.
SecuredDouble Tenth(SecuredDouble amount) { return std::max(amount / 10, SecuredDouble(10)); }

void Zoom(float change) {
  if (!City::Current()) return;
  float& size = City::Current()->CameraController().Camera().orthographicSize;
  // The size must stay above zero, so a step that would reach it is dropped whole: from 1 a change
  // of -0.5 gives 0.5, and the same change again does nothing.
  if (size + change > 0) size += change;
}

// Changes the parameter itself, so repeated calls add up: two doublings make it four times as
// large. The current city must have its parameters by then.
void ScaleMagicPower(double factor) {
  Parameter& power = *Cities::Current().Parameters().MagicPowerMultiplier;
  power.SetValue(power.Value() * factor);
}

void SpawnKing() {
  if (City::Current()) City::Current()->KingController().ForceSpawnKing();
}

void RegisterReadouts(Builder& panel) {
  using P = Parameters;
  using M = PowerUpManager;
  // The getters capture nothing and look up the current city at each read, so they stay right
  // after a change of city.
  panel.Property("Income", [] { return Format("G/s: ${0:0.#}", Read(&P::BuildingIncomeFinal)); })
      .Property("Bulbs", &Bulbs)
      .Property("Capacity", [] { return Format("Cap: {0:0.#}", Read(&P::BulbCapacityFinal)); })
      .Property("Frequency", [] { return Format("Freq: {0:0.#}", Read(&P::BulbFrequencyFinal)); })
      .Property("Power", [] { return Format("Power: {0:0.#}", Read(&P::BulbPowerFinal)); })
      .Property("Speed", [] { return Format("Speed: {0:0.#}", Read(&P::BulbSpeedFinal)); })
      .Property("Special", [] { return Format("Special: {0:P1}", Read(&P::BulbSpecialFinal)); })
      .Property("Diamond", [] { return Format("Diamond: {0:0.#}", Settings::Diamond()); })
      .Property("TotalEarning", &TotalEarning);
  // In this and the next three readouts, the figure in brackets is what remains of the matching
  // power-up, so 0 there means that it is not running.
  panel.Property("SpeedMultiplier", [] {
    return Format("S.Mul: {0:0.#}({1:0.#})", Read(&P::SpeedMultiplierFinal), Remaining(&M::VideoSpeed));
  });
  panel.Property("GoldMultiplier", [] {
    return Format("G.Mul: {0:0.#}({1:0.#})", Read(&P::GoldMultiplier), Remaining(&M::VideoGold));
  });
  panel.Property("PowerMultiplier", [] {
    return Format("P.Mul: {0:0.#}({1:0.#})", Read(&P::PowerMultiplierFinal), Remaining(&M::VideoPower));
  });
  panel.Property("CostReducer", [] {
    return Format("C.Reducer: {0:0.#}({1:0.#})", Read(&P::CostReducer), Remaining(&M::CostReducer));
  });
}

void RegisterTools(Builder& panel) {
  using Self = DebugPanel&;
  // Both lambdas below capture this variable by reference, so each assignment to it decides the
  // group of the tools added after it. Moving an add call past an assignment moves the tool to
  // another group.
  const char* group = "";
  const auto add = [&](int order, const char* name, auto action, const char* label = "") {
    panel.Method(name, action).With(Tool{group, order, label});
  };
  // Registers a method that does nothing and only marks a place for a control. ToolMenu passes
  // over entries with the gui flag, so no button is made for them.
  const auto addControl = [&](int order, const char* name) {
    panel.Method(name, [] {}).With(Tool{.group = group, .order = order, .gui = true});
  };

  group = "Gold";
  // IncGold and DecGold change only the amount held by the panel, for example from 10000 to 100000
  // or to 1000. The city's gold changes when AddGold hands that amount over.
  add(100, "IncGold", [](Self self) { self.SetGold(self.Gold() * 10); });
  addControl(101, "GoldGui");
  add(102, "DecGold", [](Self self) { self.SetGold(Tenth(self.Gold())); });
  add(103, "AddGold", [](Self self) { Cities::Current().AddGold(self.Gold()); });

  group = "Cell & Diamond";
  add(200, "IncCell", [](Self self) { self.SetCell(self.Cell() * 10); });
  addControl(201, "CellGui");
  add(202, "DecCell", [](Self self) { self.SetCell(Tenth(self.Cell())); });
  add(203, "AddCell", [](Self self) { Cities::Current().AddCell(self.Cell()); });
  // clang-format off
  add(204, "AddDiamond", [] { Settings::AddDiamond(100); }, "+100 Diamond");
  add(204, "AddCandies", [] { Settings::AddCandies(10); }, "+10 Candies");
  add(204, "AddTickets", [] { Settings::AddTicket(10); }, "+10 Tickets");

  group = "Powerups";
  // These start the same power-ups whose remaining time the multiplier and cost readouts show in
  // brackets.
  add(300, "X2Gold", [] { PowerUpManager::Instance().VideoGold().Activate(); }, "X2 Gold");
  add(301, "X2Speed", [] { PowerUpManager::Instance().VideoSpeed().Activate(); }, "X2 Speed");
  add(302, "X2Power", [] { PowerUpManager::Instance().VideoPower().Activate(); }, "X2 Power");
  add(303, "ReduceCost", [] { PowerUpManager::Instance().CostReducer().Activate(); }, "Cost");
  add(304, "SpawnKing", &SpawnKing, "King");

  group = "Buildings";
  add(400, "LightUpBlock", [] { Cities::Current().LightUpLastBlock(); }, "Light up Block");
  add(401, "LightUpBuilding", [] { Cities::Current().LightUpLastBuilding(); }, "Light up Building");

  group = "Camera";
  // A larger orthographic size fits more of the city on the screen, so zooming out adds the step
  // and zooming in takes it away.
  add(500, "ZoomOut", [] { Zoom(ZoomStep); }, "Zoom Out");
  add(501, "ZoomIn", [] { Zoom(-ZoomStep); }, "Zoom In");
  // clang-format on

  group = "Magic Power";
  // The factors 2 and 0.5 undo each other, so one press of each brings the power back to where it
  // was.
  add(600, "PowerPlus", [] { ScaleMagicPower(2); });
  addControl(601, "PowerGui");
  add(602, "PowerMinus", [] { ScaleMagicPower(0.5); });

  group = "Misc";
  add(700, "DoneTut", &DebugPanel::DoneTut, "Done Tut");
  add(701, "ChangeCity", &DebugPanel::ChangeCity, "Change City");
}

}  // namespace

void DebugPanel::Register(engine::Registry& types) {
  using Self = DebugPanel&;
  Builder panel = types.Class<DebugPanel, engine::Component>("DebugPanel");
  // SetGold has two overloads, so lambdas choose between them: the Gold property sets the amount
  // to give, while the SetGold method applies the typed number to the city. Reading Fps takes a
  // sample, so its average moves once per read.
  panel.Field("statusText", &DebugPanel::statusText)
      .Field("goldText", &DebugPanel::goldText)
      .Field("cellText", &DebugPanel::cellText)
      .Field("cameraText", &DebugPanel::cameraText)
      .Field("goldSetText", &DebugPanel::goldSetText)
      .Property("Gold", &DebugPanel::Gold, [](Self self, SecuredDouble value) { self.SetGold(value); })
      .Property("Cell", &DebugPanel::Cell, &DebugPanel::SetCell)
      .Property("Fps", [](Self self) { return Format("FPS: {0:0}", self.frameRate.Sample()); })
      .Method("SetGold", [](Self self) { self.SetGold(); })
      .Method("ResetCoin", [] { Cities::Current().SpendGold(Cities::Current().Gold()); })
      .Method("Rate", [] { GlobalConfig::Instance().ShowRatePopup(); })
      .Method("ShowMediationDebug", [] { standins::AdSdk::Instance().ShowMediationDebugger(); })
      .Method("Prestige", [] {
        if (auto* popups = GamePopupController::Instance()) popups->ShowPrestigePopup();
      });
  RegisterReadouts(panel);
  RegisterTools(panel);
}

// Goes through the setters rather than the fields, so that both labels match the amounts from the
// start.
void DebugPanel::OnCreate() {
  SetGold(FirstAmount);
  SetCell(FirstAmount);
}

void DebugPanel::OnUpdate() {
  statusText->SetText("\n" + TotalEarning());
  const City* city = City::Current();
  cameraText->SetText(city ? engine::ToText(city->CameraController().Camera().orthographicSize) : "");
  // The readouts are computed when read and keep no record of change, so a change is raised each
  // frame, whether or not a figure moved.
  RaiseChanged();
}

// The label is rewritten along with the amount, so the two cannot drift apart: 10000 shows as
// +10000.
void DebugPanel::SetGold(SecuredDouble value) {
  gold = value;
  goldText->SetText(Format("+{0:0.#}", gold));
}

void DebugPanel::SetCell(SecuredDouble value) {
  cell = value;
  cellText->SetText(Format("+{0:0.#}", cell));
}

void DebugPanel::SetGold() const {
  const auto typed = engine::TryParse<double>(goldSetText->GetText());
  // Input that does not parse, is infinite or not a number, or is below zero leaves the city's
  // gold as it was. Zero is accepted and empties it.
  if (typed && std::isfinite(*typed) && *typed >= 0) Cities::Current().SetGold(*typed);
}

void DebugPanel::DoneTut() {
  if (auto* tutorial = TutorialManager::Instance()) tutorial->DoneTutorial();
  // The gates are activated even when there is no tutorial to finish.
  for (LockUI* gate : MasterTool::FindAll<LockUI>()) gate->DebugActivate();
}

void DebugPanel::ChangeCity() {
  // The transition would ignore a second load, and bring up one city's scene for the other.
  if (SceneTransition::Instance()->Loading()) return;
  // The name has to be taken before the switch, since afterwards the other city would be the one
  // just left.
  const std::string scene = Cities::OtherCity().sceneName;
  // The shown city is shut down while Cities still counts it as the current one, and only then
  // does the switch happen.
  if (City::Current()) City::Current()->ShutDown();
  Cities::Switch();
  SceneTransition::Instance()->LoadScene(scene);
}
