#pragma once

#include "core/numbers/SecuredDouble.h"

class BuildingData;

/// An upgrade that is given away for a video.
// Incomplete: an offer only knows its target and its worth.
class IQuickableUpgrade {
public:
  virtual ~IQuickableUpgrade() = default;

  virtual BuildingData* Target() const = 0;
  virtual SecuredDouble Cost() const = 0;
};

class QuickableLevelUp final : public IQuickableUpgrade {
public:
  QuickableLevelUp(BuildingData& building, int level, SecuredDouble cost)
      : level(level), building(&building), cost(cost) {}

  BuildingData* Target() const override { return building; }
  SecuredDouble Cost() const override { return cost; }

  int level;

private:
  BuildingData* building;
  SecuredDouble cost;
};

class QuickableUnlock final : public IQuickableUpgrade {
public:
  explicit QuickableUnlock(BuildingData& building) : building(&building) {}

  BuildingData* Target() const override { return building; }
  SecuredDouble Cost() const override { return 0; }

private:
  BuildingData* building;
};
