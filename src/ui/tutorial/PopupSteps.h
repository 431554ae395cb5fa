#pragma once

#include <vector>

#include "core/numbers/SecuredDouble.h"
#include "economy/boosters/BoosterManager.h"
#include "ui/tutorial/BaseTutorial.h"

class LockUI;
class UpgradePopup;

// The later steps, each of which leads the player into a popup.

class TutorialUpgradeBulb : public BaseTutorial {
public:
  static void Register(engine::Registry& types);

  bool Available() const override;
  bool CanPass() const override;
  void Wakeup() override;

private:
  engine::Handle<LockUI> upgradeButton;
  int requireLitBuilding = 2;
};

/// A step that points first at a button, and then inside the popup that the button opens.
class TutorialInTwoStages : public BaseTutorial {
public:
  static void Register(engine::Registry& types);

  void Show() override;

protected:
  enum Stage { AtButton, InPopup, Nowhere };

  void Point(Stage stage) const;

  std::vector<engine::Handle<engine::SceneObject>> descriptions;
  std::vector<engine::Handle<engine::SceneObject>> hands;
};

class TutorialBooster : public TutorialInTwoStages {
public:
  static void Register(engine::Registry& types);

  bool Available() const override;
  bool CanPass() const override;
  void Wakeup() override;
  void Show() override;

private:
  engine::Handle<LockUI> boosterButton;
  SecuredDouble requiredGold = 1500;
  BoosterGroupSelector boosterGroup;
};

class TutorialPrestige : public TutorialInTwoStages {
public:
  static void Register(engine::Registry& types);

  bool Available() const override;
  bool CanPass() const override;
  void Wakeup() override;

private:
  SecuredDouble requiredTotalEarning;
};

/// Shows what cells buy, right after the first prestige.
class TutorialCell : public BaseTutorial {
public:
  /// 1 after a prestige, 2 after one for diamonds.
  static inline int JustPrestiged = 0;

  static void Register(engine::Registry& types);

  bool Available() const override;
  bool CanPass() const override;
  void Wakeup() override;
  void Show() override;

private:
  BoosterGroupSelector premiumBoosterGroup;
};

class TutorialBuySkin : public TutorialInTwoStages {
public:
  static void Register(engine::Registry& types);

  bool Available() const override;
  void Wakeup() override;
  void Done() override;

private:
  static UpgradePopup* FindUpgradePopup();
  void CheckSkins();
  void PointAtSkin();

  bool skinAvailable = false;
};
