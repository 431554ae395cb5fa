#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/upgrades/IBuildingBroker.h"

/// The bubble over a building that has fallen behind. It opens that building's popup.
class UrgentUpgradeButton : public engine::Component, public IBuildingBroker {
public:
  static void Register(engine::Registry& types);

  void Show(Building& target);
  void Hide();
  void OnClicked();

  void OnUpgradeOpened(Building& opened) override;
  void OnBuildingUnlocked(Building&) override {}

  engine::Event<> OnFinished;

private:
  engine::Vec3 offset{0, 2, 0};

  engine::Handle<Building> building;
};
