#pragma once

class Building;

/// An offer's bubble that is attached to a building.
class IBuildingBroker {
public:
  virtual ~IBuildingBroker() = default;

  virtual void OnUpgradeOpened(Building& building) = 0;
  virtual void OnBuildingUnlocked(Building& building) = 0;
};
