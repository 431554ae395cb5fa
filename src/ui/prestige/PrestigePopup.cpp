/*
 * On opening, takes the prestige result and a fresh picture of the city, then offers two ways to
 * collect. Prestige reloads the scene once the city has accepted it, while PrestigePlusPlus leaves
 * the scene running. In both, a refusal by the city leaves the popup open.
 */
#include "ui/prestige/PrestigePopup.h"

#include "city/root/City.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "ui/prestige/PrestigePreviewCamera.h"

namespace {

// Asks for the current city at each call, so no reference to an earlier city's storage is kept.
const CityDataStorage& Storage() { return Cities::Current().DataStorage(); }

}  // namespace

void PrestigePopup::Register(engine::Registry& types) {
  types.Class<PrestigePopup, Popup>("PrestigePopup")
      .Field("preview", &PrestigePopup::preview)
      .StaticField("PrestigePlusPlusDiamondCost", &PrestigePlusPlusDiamondCost)
      .Property("PrestigeCells", &PrestigePopup::PrestigeCells)
      .Property("PrestigeCount", &PrestigePopup::PrestigeCount)
      .Property("LastPrestige", &PrestigePopup::LastPrestige)
      .Property("EnablePrestigePlusPlus", &PrestigePopup::EnablePrestigePlusPlus)
      .Property("DisablePrestigePlusPlus", &PrestigePopup::DisablePrestigePlusPlus)
      .Property("PrestigePlusAvialable", &PrestigePopup::PrestigePlusAvialable)
      .Method("Prestige", &PrestigePopup::Prestige)
      .Method("PrestigePlusPlus", &PrestigePopup::PrestigePlusPlus);
}

void PrestigePopup::OnBeginShow(const engine::Value&, bool) {
  // Must come before RaiseChanged, since the bindings that it wakes read PrestigeCells from this
  // result.
  result = Cities::Current().GetPrestigeResult();
  RaiseChanged();
  PrestigePreviewCamera& camera = City::Current()->PrestigePreviewCamera();
  // The camera is disabled and draws only on request; without this call the preview would show an
  // earlier picture or none.
  camera.TakePlus();
  preview->SetTexture(camera.Picture());
}

void PrestigePopup::Prestige() {
  // The reload must depend on this answer: after a refusal there is nothing to start over.
  if (!City::Current()->Prestige()) return;
  Dismiss(false);
  engine::World& world = engine::World::Instance();
  world.LoadScene(world.SceneName());
}

void PrestigePopup::PrestigePlusPlus() {
  if (City::Current()->PrestigePlus()) Dismiss(false);
}

int PrestigePopup::PrestigeCount() const { return Storage().PrestigeCount(); }

DateTime PrestigePopup::LastPrestige() const {
  return TimeUtils::SecondsToDateTime(static_cast<double>(Storage().LastPrestige()));
}

bool PrestigePopup::EnablePrestigePlusPlus() const {
  // Having exactly the cost is enough: 75 diamonds enable the button, 74 do not.
  return Pellum::Settings::Diamond() >= PrestigePlusPlusDiamondCost;
}

bool PrestigePopup::PrestigePlusAvialable() const { return !Storage().LastPrestigeIsPlus(); }
