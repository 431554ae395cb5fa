/*
 * Widens the base rule for activation with the state of one block, and supplies the listener
 * hooks.
 */
#pragma once

#include "economy/buildings/BlockData.h"
#include "monetisation/packs/AbstractIAPPack.h"

/// A pack whose sale starts when its block is unlocked.
class IAPPackUnlockBlock final : public AbstractIAPPack {
public:
  static void Register(engine::Registry& types);

  BlockData& Block() const { return *blockData; }
  // Either condition is enough, so an unlocked block overrides a refusal by the base.
  bool CanActivate() const override { return AbstractIAPPack::CanActivate() || blockData->Unlocked(); }

private:
  void AddUnlockListener() override;
  void RemoveUnlockListener() override { blockData->OnUnlocked.Unsubscribe(this); }
  void CheckForUnlockRequirement();

  engine::Handle<BlockData> blockData;
};
