#pragma once

#include "core/wex/FixedLengthQueue.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Building;
class UrgentUpgradeButton;

/// Suggests upgrading the building whose level lags far behind the others. The scene starts the search, which
/// goes on by itself for as long as some upgrade can be afforded.
class UrgentUpgradeController : public engine::Component {
public:
  /// Seconds between two searches.
  static constexpr float Frequency = 5;

  static void Register(engine::Registry& types);

  void Find() { Find(levels); }
  /// `lag` is how many levels below the mean a building has to be.
  void Find(int lag);
  /// Takes the place of a search that is still to come.
  void FindLater();
  void Show(Building& building);
  void OnResponded() { FindLater(); }

private:
  engine::Handle<UrgentUpgradeButton> bubbleTemplate;
  int levels = 25;

  engine::Handle<UrgentUpgradeButton> object;
  FixedLengthQueue<engine::Handle<Building>> suggesteds{1};
  engine::RoutineHandle nextSearch;
};
