#pragma once

#include "core/numbers/SecuredDouble.h"
#include "ui/tutorial/BaseTutorial.h"

class BuildingData;

// The steps of the first minute, during which the interface and the camera are locked.

/// Sends out the free bulbs.
class TutorialSpawnBulb : public BaseTutorial {
public:
  static void Register(engine::Registry& types);

  bool CanPass() const override;
  void Show() override;

private:
  int preSpawn = 3;
};

/// A step that is past once the first building is lit.
class TutorialBeforeFirstLight : public BaseTutorial {
public:
  bool CanPass() const override;
};

class TutorialBuyBulb : public TutorialBeforeFirstLight {
public:
  void Wakeup() override;
  void Show() override { ShowAfter(3); }
};

class TutorialTapToSpeedUp : public TutorialBeforeFirstLight {
public:
  void Show() override;
};

/// A step that puts a hand over a building, once the player has the gold for it.
class TutorialAtBuilding : public BaseTutorial {
public:
  static void Register(engine::Registry& types);

  bool Available() const override;
  void Show() override;
  void Hide() override;

protected:
  explicit TutorialAtBuilding(double requiredGold) : requiredGold(requiredGold) {}

  engine::Handle<BuildingData> buildingData;

private:
  SecuredDouble requiredGold;
  engine::Handle<engine::SceneObject> handTemplate;
  engine::Handle<engine::SceneObject> hand;
};

/// Gives the interface back.
class TutorialUpgradeBuilding : public TutorialAtBuilding {
public:
  TutorialUpgradeBuilding() : TutorialAtBuilding(6) {}

  bool Available() const override;
  bool CanPass() const override;
  void Wakeup() override;
  void Show() override;
  void Done() override;

private:
  static void UnlockInterface();
};

/// Gives the camera back.
class TutorialUnlockBuilding : public TutorialAtBuilding {
public:
  TutorialUnlockBuilding() : TutorialAtBuilding(15) {}

  bool Available() const override;
  bool CanPass() const override;
  void Wakeup() override;
  void Show() override;
  void Done() override;
};
