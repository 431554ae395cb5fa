/*
 * Registers what the bindings read of a slot, and tells a jackpot by its data's class.
 */
#include "ui/wheel/SpinItem.h"

#include "economy/wheel/SpinItemData.h"
#include "engine/reflection/Registry.h"

void SpinItem::Register(engine::Registry& types) {
  types.Class<SpinItem, engine::Component>("SpinItem")
      .Property("Data", &SpinItem::Data)
      .Property("IsJackpot", &SpinItem::IsJackpot);
}

// The cast of a null pointer is null, so a slot without data is no jackpot.
bool SpinItem::IsJackpot() const { return dynamic_cast<const SpinItemJackpotData*>(data) != nullptr; }
