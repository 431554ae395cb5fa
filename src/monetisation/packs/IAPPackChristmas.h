/*
 * Declares a pack whose end and availability follow a seasonal event held by handle.
 */
#pragma once

#include "economy/seasons/AbstractEvent.h"
#include "monetisation/packs/AbstractIAPPack.h"

namespace IAPPack {

/// The Christmas skin's pack, on sale for as long as the season lasts.
class IAPPackChristmas final : public AbstractIAPPack {
public:
  static void Register(engine::Registry& types);

  Pellum::Events::IConditionTrigger& TriggerCondition() const { return *christmas; }

  double EndTime() const override;
  // Ignored on purpose, since EndTime is read from the event and a stored value would have no
  // effect.
  void SetEndTime(double) override {}
  bool CanActivate() const override;
  // Asks the event and not the sale, so the pack can be listed before it has been unlocked.
  bool ShoulShowInShop() const override { return christmas->Activated() && !HasBought(); }

private:
  void AddUnlockListener() override;
  void RemoveUnlockListener() override { TriggerCondition().ConditionChanged.Unsubscribe(this); }
  void OnConditionChanged();

  engine::Handle<Pellum::Events::AbstractEvent> christmas;
};

}  // namespace IAPPack
