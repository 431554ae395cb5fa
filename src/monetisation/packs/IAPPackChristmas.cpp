/*
 * Ties a pack's sale to a seasonal event: the end time is read from the event, and a change in the
 * event's condition tries the unlock again. Activation needs the consent of both the base class
 * and the event.
 */
#include "monetisation/packs/IAPPackChristmas.h"

#include "core/time/TimeUtils.h"
#include "engine/reflection/Registry.h"

namespace IAPPack {

void IAPPackChristmas::Register(engine::Registry& types) {
  types.Class<IAPPackChristmas, AbstractIAPPack>("IAPPack.IAPPackChristmas")
      .Field("christmas", &IAPPackChristmas::christmas);
}

double IAPPackChristmas::EndTime() const { return TimeUtils::DateTimeToSeconds(christmas->EndTime()); }

bool IAPPackChristmas::CanActivate() const {
  return AbstractIAPPack::CanActivate() && christmas->Activated();
}

void IAPPackChristmas::AddUnlockListener() {
  TriggerCondition().ConditionChanged.Subscribe(this, &IAPPackChristmas::OnConditionChanged);
}

void IAPPackChristmas::OnConditionChanged() {
  if (CanActivate()) TryUnlock(true);
}

}  // namespace IAPPack
