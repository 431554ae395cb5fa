#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventType.h"
#include "core/numbers/SecuredDouble.h"
#include "core/wiring/IWired.h"
#include "ui/gates/LockUI.h"

class BuildingData;

/// A gate that waits for the player's progress, and stops watching it once it has opened.
class ProgressGate : public LockUI {
public:
  /// Registers every kind.
  static void Register(engine::Registry& types);

protected:
  /// Looks at its condition again on this event; `seen`, if given, counts the event first.
  void Watch(Pellum::EventType event, int* seen = nullptr);
  /// Counts the buildings that light up from now on. A scene that starts tells again of every building
  /// that was lit before it, whether the gate is made before the buildings or after them: those are not
  /// counted.
  void WatchLighting(int& seen);

private:
  void OnActivated() override { watcher.reset(); }

  /// Owns what it watches, so that the watching can end while the gate goes on following the tutorial.
  std::unique_ptr<engine::Object> watcher = std::make_unique<engine::Object>();
  std::set<const BuildingData*> litBefore;  ///< Already lit when the gate was made.
};

/// Opens when the city has had this much gold in hand.
class LockUIGold : public ProgressGate {
public:
  SecuredDouble requiredGold;

private:
  bool ExtraCondition() const override;
  void BindEventListener() override;
};

/// Opens when it has seen this many buildings light up. The count is not saved.
class LockUILitBuilding : public ProgressGate {
public:
  int requiredBuildingLit = 0;

private:
  bool ExtraCondition() const override { return OpenedOr(count >= requiredBuildingLit); }
  void BindEventListener() override;

  int count = 0;
};

/// Opens when the first city has this many ordinary buildings, whichever city is being played.
class LockUIUnlockBuilding : public ProgressGate {
public:
  int requiredBuildingUnlocked = 0;

private:
  bool ExtraCondition() const override;
  void BindEventListener() override;
};

/// Opens on an event of the bus.
class LockUIEvent : public ProgressGate, public IWired {
public:
  std::vector<std::string> LooseEnds() const override;

  std::string eventName;

protected:
  bool ExtraCondition() const override { return OpenedOr(timesTriggered > 0); }
  void BindEventListener() override;

private:
  /// `None` when the name is not an event's.
  Pellum::EventType EventType() const;

  int timesTriggered = 0;
};

/// Opens on an event, or when it has seen this many buildings light up.
class LockUIEventLitBuilding : public LockUIEvent {
public:
  int requiredBuildingLit = 0;

private:
  bool ExtraCondition() const override;
  void BindEventListener() override;

  int count = 0;
};
