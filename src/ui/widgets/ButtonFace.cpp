#include "ui/widgets/ButtonFace.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/RippleBase.h"

void ButtonFace::Register(engine::Registry& types) {
  types.Class<ButtonFace, engine::Component>("ButtonFace")
      .Requires<engine::Image>()
      .Field("affordable", &ButtonFace::affordable)
      .Field("normal", &ButtonFace::normal)
      .Field("grey", &ButtonFace::grey)
      .Property("Affordable", &ButtonFace::Affordable, &ButtonFace::SetAffordable)
      .Property("Available", &ButtonFace::Affordable, &ButtonFace::SetAvailable);
}

void ButtonFace::SetAffordable(bool value) {
  affordable = value;
  Owner().Get<engine::Image>()->SetSprite(affordable ? normal : grey);
}

void ButtonFace::SetAvailable(bool value) {
  SetAffordable(value);
  if (auto* button = Owner().Get<RippleBase>()) button->interactable = value;
}
