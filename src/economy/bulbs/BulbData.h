#pragma once

#include <string>

#include "core/numbers/SecuredDouble.h"

/// What a walking bulb is, where it is and where it is going: enough to put it back after a restart.
struct BulbData {
  enum class BulbType {
    Type0,  ///< Ordinary.
    Type1,  ///< Special.
    Type2,  ///< The king.
    Scary,
  };

  BulbType bulbType = BulbType::Type0;
  SecuredDouble powerMultiplier = 1;
  int from = -1;           ///< The node it last reached.
  std::string toBuilding;  ///< The id of its target; empty while it wanders.
  std::string skinKey;
};

/// A walking bulb, as the economy sees it.
class ILiveBulb {
public:
  virtual ~ILiveBulb() = default;

  virtual const BulbData& GetBulbData() const = 0;
  virtual SecuredDouble EffectivePower() const = 0;
  /// Whether its scene object is active.
  virtual bool IsLive() const = 0;
};
