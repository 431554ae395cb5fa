/*
 * Searches the city for a building to suggest and shows the bubble over it. A search ends in one
 * of three ways: with a bubble, whose OnFinished schedules the next search; with FindLater(), when
 * no building lags enough; or with nothing scheduled, when there is no candidate, so that Find()
 * has to be called again from outside.
 */
#include "ui/upgrades/UrgentUpgradeController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "city/buildings/Building.h"
#include "core/logging/Logger.h"
#include "core/scheduling/Extensions.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"
#include "ui/upgrades/UrgentUpgradeButton.h"

void UrgentUpgradeController::Register(engine::Registry& types) {
  types.Class<UrgentUpgradeController, engine::Component>("UrgentUpgradeController")
      .Field("bubbleTemplate", &UrgentUpgradeController::bubbleTemplate)
      .Field("levels", &UrgentUpgradeController::levels)
      .Method("Find", [](UrgentUpgradeController& self) { self.Find(); })
      .Method("FindLater", &UrgentUpgradeController::FindLater);
}

void UrgentUpgradeController::Find(int lag) {
  // There is one bubble, and its answer starts the next search.
  if (object && object->Owner().ActiveSelf()) return;

  const CityData& city = Cities::Current();
  std::vector<const BuildingData*> candidates;
  float sum = 0;
  for (const BuildingData* data : city.Buildings()) {
    Building* view = data->Building();
    // The queue holds one building, so the latest suggestion is passed over until another has been
    // made.
    if (!view || view->Broker() || suggesteds.Contains(view)) continue;
    if (!data->Lit() || !data->CanUpgrade(city.Gold())) continue;
    candidates.push_back(data);
    sum += static_cast<float>(data->CurrentLevel());
  }
  if (candidates.empty()) return;

  const BuildingData* lowest = std::ranges::min(candidates, {}, [](const BuildingData* data) {
    // On equal levels the lower index wins.
    return std::pair(data->CurrentLevel(), data->GlobalIndex());
  });
  const float mean = sum / static_cast<float>(candidates.size());
  const int min = lowest->CurrentLevel();
  Logger::Log<UrgentUpgradeController>("Finding mean={0}, min={1}, levels={2}", mean, min, lag);
  // The mean covers the candidates only. With a lag of 25, levels 10, 40 and 70 give 40 >= 35 and
  // a bubble, while 10, 20 and 30 give 20 and a later search. A single candidate equals its own
  // mean, so it never passes a positive lag.
  mean >= static_cast<float>(min + lag) ? Show(*lowest->Building()) : FindLater();
}

void UrgentUpgradeController::FindLater() {
  nextSearch.Stop();
  // Searches with the default `levels`, whatever lag the previous one was given.
  nextSearch = Extensions::Delay(*this, Frequency, [this] { Find(); });
}

void UrgentUpgradeController::Show(Building& building) {
  if (!object) {
    object = &engine::Instantiate(*bubbleTemplate);
    object->OnFinished.Subscribe(this, &UrgentUpgradeController::OnResponded);
  }
  suggesteds.Enqueue(&building);
  object->Show(building);
}
