/*
 * Pops the badge in and out, one animation at a time. Show and Hide record the latest wish in
 * wanted, and OnAnimationEnded applies it.
 */
#include "ui/power_ups/PowerupShowing.h"

#include "engine/reflection/Registry.h"
#include "ui/widgets/PoppingButton.h"

void PowerupShowing::Register(engine::Registry& types) {
  types.Class<PowerupShowing, PowerUpDataProvider>("PowerupShowing")
      .Property("Remainning", &PowerupShowing::Remainning)
      .Method("OnShow", &PowerupShowing::OnShow);
}

void PowerupShowing::Show() {
  wanted = true;
  if (animating || Owner().ActiveSelf()) return;
  animating = true;
  PopIn(Owner(), [this] { OnAnimationEnded(); });
}

void PowerupShowing::Hide() {
  wanted = false;
  if (animating || !Owner().ActiveSelf()) return;
  animating = true;
  PopOut(Owner(), [this] {
    // Comes before OnAnimationEnded, whose call to Hide would otherwise find the badge active and
    // pop it out again.
    Owner().SetActive(false);
    OnAnimationEnded();
  });
}

void PowerupShowing::HideImmediately() {
  animating = wanted = false;
  PutAway(Owner());
}

std::string PowerupShowing::Remainning() const { return PowerUp() ? PowerUp()->RemainingString() : ""; }

void PowerupShowing::OnAnimationEnded() {
  animating = false;
  // If Hide came during the pop-in, wanted is false and the badge now pops out.
  OnShow(wanted);
}
