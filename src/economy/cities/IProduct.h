#pragma once

#include <string>

class CityData;
class Parameter;

/// A product of the shop, as the economy sees it.
class IProduct {
public:
  virtual ~IProduct() = default;

  virtual const std::string& ID() const = 0;
  /// None when it belongs to every city.
  virtual CityData* City() const = 0;
  /// Seconds of income that it pays out.
  virtual int TimeTravelBonus() const = 0;

  // Its nodes for the formula graph: always the same one, or none without that bonus.
  virtual Parameter* RvDurationBonus() const = 0;
  virtual Parameter* RvTimeTravelDurationBonus() const = 0;
  virtual Parameter* IncomeMultiplier() const = 0;
  virtual Parameter* PowerMultiplier() const = 0;
  virtual Parameter* RvPowerMultiplierBonus() const = 0;
  virtual Parameter* RvSpeedMultiplierBonus() const = 0;
  virtual Parameter* OfflineDuration() const = 0;
  virtual Parameter* TrueNoAds() const = 0;
};
