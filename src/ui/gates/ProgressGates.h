#pragma once

#include <string>

#include "core/events/EventType.h"
#include "core/numbers/SecuredDouble.h"
#include "core/wiring/IWired.h"
#include "ui/gates/LockUI.h"

void RegisterProgressGates(engine::Registry& types);

/// Opens when the city has had this much gold in hand.
class LockUIGold : public LockUI {
public:
  SecuredDouble requiredGold;

private:
  bool ExtraCondition() const override;
  void BindEventListener() override;
  void OnActivated() override;
};

/// Opens when it has seen this many buildings light up. The count is not saved.
class LockUILitBuilding : public LockUI {
public:
  int requiredBuildingLit = 0;

private:
  bool ExtraCondition() const override { return OpenedOr(count >= requiredBuildingLit); }
  void BindEventListener() override;
  void OnActivated() override;
  void OnBuildingLit();

  int count = 0;
};

/// Opens when the first city has this many ordinary buildings, whichever city is being played.
class LockUIUnlockBuilding : public LockUI {
public:
  int requiredBuildingUnlocked = 0;

private:
  bool ExtraCondition() const override;
  void BindEventListener() override;
  void OnActivated() override;
};

/// Opens on an event of the bus.
class LockUIEvent : public LockUI, public IWired {
public:
  std::vector<std::string> LooseEnds() const override;

  std::string eventName;

protected:
  bool ExtraCondition() const override { return OpenedOr(eventTriggered); }
  void BindEventListener() override;
  void OnActivated() override;

private:
  Pellum::EventType EventType() const;
  void OnEvent();

  bool eventTriggered = false;
};

/// Opens on an event, or when it has seen this many buildings light up.
class LockUIEventLitBuilding : public LockUIEvent {
public:
  int requiredBuildingLit = 0;

private:
  bool ExtraCondition() const override;
  void BindEventListener() override;
  void OnActivated() override;
  void OnBuildingLit();

  int count = 0;
};
