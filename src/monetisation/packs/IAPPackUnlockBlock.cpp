/*
 * Listens for the block's unlocking and then tries to start the sale, provided that CanActivate()
 * agrees.
 */
#include "monetisation/packs/IAPPackUnlockBlock.h"

#include "engine/reflection/Registry.h"

void IAPPackUnlockBlock::Register(engine::Registry& types) {
  types.Class<IAPPackUnlockBlock, AbstractIAPPack>("IAPPackUnlockBlock")
      .Field("blockData", &IAPPackUnlockBlock::blockData);
}

void IAPPackUnlockBlock::AddUnlockListener() {
  blockData->OnUnlocked.Subscribe(this, &IAPPackUnlockBlock::CheckForUnlockRequirement);
}

void IAPPackUnlockBlock::CheckForUnlockRequirement() {
  if (CanActivate()) TryUnlock(true);
}
