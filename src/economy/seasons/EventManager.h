#pragma once

#include <vector>

#include "core/wiring/Selectors.h"
#include "economy/seasons/ChristmasEvent.h"
#include "economy/seasons/HalloweenEvent.h"

class BaseParameters;
class IPersistentDataStorage;

namespace Pellum::Events {

/// The two seasons.
class EventManager final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  static EventManager& Instance();
  static IPersistentDataStorage& DataStorage();

  HalloweenEvent* Halloween() const { return dynamic_cast<HalloweenEvent*>(halloween); }
  ChristmasEvent* Christmas() const { return dynamic_cast<ChristmasEvent*>(christmas); }

  // Once a process, in this order. The set is the first city's.
  void Wakeup(const BaseParameters& parameters);
  void Load();
  void Begin();
  bool Ready() const { return ready; }
  /// Stores the records in the profile's file, in memory.
  void Save();
  void OnApplicationResume();

private:
  AbstractEvent* halloween = nullptr;
  AbstractEvent* christmas = nullptr;
  std::vector<AbstractEvent*> events;
  bool ready = false;
};

/// In data: `Halloween` or `Christmas`.
using EventSelector = PropertySelector<EventManager, AbstractEvent>;

}  // namespace Pellum::Events
