#pragma once

#include "engine/scene/Component.h"

/// The bar of currencies.
// Incomplete: it shows nothing; only what the flying rewards aim at and call.
class HeaderUI : public engine::Component {
public:
  engine::Component& GoldText() { return *this; }
  engine::Component& DiamondIcon() { return *this; }
  engine::Component& TicketIcon() { return *this; }
  engine::Component& CandiesIcon() { return *this; }

  void PunchGold() {}
  void PunchDiamond() {}
  void PunchTicket() {}
  void PunchCandies() {}
};
