/*
 * Puts everything that can be given away for a video behind one interface, so that calling code
 * can compare offers by Cost and present them without knowing which kind it holds. Each class
 * keeps a plain pointer to the building or booster it was made from and does not own it, so that
 * object must outlive the offer. The describing methods are const; Upgrade is the step that grants
 * the thing.
 */
#pragma once

#include <string>

#include "core/numbers/SecuredDouble.h"
#include "economy/offers/VideoPurpose.h"

namespace engine {
class Sprite;
}

class Booster;
class BuildingData;

/// An upgrade that is given away for a video.
class IQuickableUpgrade {
public:
  virtual ~IQuickableUpgrade() = default;

  virtual BuildingData* Target() const = 0;
  virtual std::string Title() const = 0;
  virtual engine::Sprite* Icon() const = 0;
  /// Its worth in gold.
  virtual SecuredDouble Cost() const = 0;
  virtual VideoPurpose AdType() const = 0;
  virtual std::string AnalyticsType() const = 0;
  virtual int AnalyticsAmount() const = 0;
  /// Grants it, through the target's view.
  virtual void Upgrade() = 0;
  virtual std::string ToString() const = 0;
};

/// Raises a building to its next milestone.
class QuickableLevelUp final : public IQuickableUpgrade {
public:
  // Level and cost are stored as given and neither is derived from the other, so whoever changes
  // `level` later must also call SetCost if the price differs.
  QuickableLevelUp(BuildingData& building, int level, SecuredDouble cost)
      : level(level), building(&building), cost(cost) {}

  BuildingData* Target() const override { return building; }
  std::string Title() const override;
  engine::Sprite* Icon() const override;
  SecuredDouble Cost() const override { return cost; }
  void SetCost(SecuredDouble value) { cost = value; }
  VideoPurpose AdType() const override { return VideoPurpose::QuickUpgrade; }
  std::string AnalyticsType() const override { return "LevelUp"; }
  // An offer made with level 50 reports 50, not a count of one.
  int AnalyticsAmount() const override { return level; }
  void Upgrade() override;
  std::string ToString() const override;

  int level;

private:
  BuildingData* building;
  SecuredDouble cost;
};

/// Grants one of a building's boosters.
class QuickableBooster final : public IQuickableUpgrade {
public:
  explicit QuickableBooster(Booster& booster) : booster(&booster) {}

  BuildingData* Target() const override;
  std::string Title() const override;
  engine::Sprite* Icon() const override;
  SecuredDouble Cost() const override;
  VideoPurpose AdType() const override { return VideoPurpose::QuickUpgrade; }
  std::string AnalyticsType() const override;
  int AnalyticsAmount() const override;
  void Upgrade() override;
  std::string ToString() const override;

private:
  Booster* booster;
};

/// Unlocks a building.
class QuickableUnlock final : public IQuickableUpgrade {
public:
  explicit QuickableUnlock(BuildingData& building) : building(&building) {}

  BuildingData* Target() const override { return building; }
  std::string Title() const override;
  // There is no picture for an unlock, so code that draws an offer has to accept null.
  engine::Sprite* Icon() const override { return nullptr; }
  SecuredDouble Cost() const override { return 0; }
  // A placement of its own keeps unlock videos apart from level-ups and boosters, which share
  // QuickUpgrade.
  VideoPurpose AdType() const override { return VideoPurpose::UnlockBuilding; }
  std::string AnalyticsType() const override { return "UnlockBuilding"; }
  int AnalyticsAmount() const override { return 1; }
  void Upgrade() override;
  std::string ToString() const override { return "QuickableUnlock"; }

private:
  BuildingData* building;
};
