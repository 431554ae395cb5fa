#include "ui/widgets/ButtonFace.h"

#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/RippleBase.h"

namespace {

using Pellum::EventType;

/// What the bus says when a balance of the currency changes.
EventType BalanceChanged(GlobalPrice::Currency currency) {
  switch (currency) {
    case GlobalPrice::Currency::Gold: return EventType::GoldChanged;
    case GlobalPrice::Currency::Cell: return EventType::CellChanged;
    case GlobalPrice::Currency::Diamond: return EventType::DiamondChanged;
    case GlobalPrice::Currency::Ticket: return EventType::TicketChanged;
    case GlobalPrice::Currency::Candies: return EventType::CandiesChanged;
  }
  return EventType::GoldChanged;
}

}  // namespace

void ButtonFace::Register(engine::Registry& types) {
  types.Class<ButtonFace, engine::Component>("ButtonFace")
      .Requires<engine::Image>()
      .Field("affordable", &ButtonFace::affordable)
      .Field("price", &ButtonFace::price)
      .Field("normal", &ButtonFace::normal)
      .Field("grey", &ButtonFace::grey)
      .Property("Affordable", &ButtonFace::Affordable, &ButtonFace::SetAffordable)
      .Property("Available", &ButtonFace::Affordable, &ButtonFace::SetAvailable)
      .Property("Price", &ButtonFace::Price, &ButtonFace::SetPrice)
      .Property("Cost", &ButtonFace::Cost, &ButtonFace::SetCost);
}

void ButtonFace::SetAffordable(bool value) {
  affordable = value;
  Refresh();
}

void ButtonFace::SetAvailable(bool value) {
  SetAffordable(value);
  if (auto* button = Owner().Get<RippleBase>()) button->interactable = value;
}

void ButtonFace::SetPrice(const GlobalPrice& value) {
  price = value;
  if (enabled) Listen();
  Refresh();
}

void ButtonFace::OnEnable() {
  enabled = true;
  Listen();
  Refresh();
}

void ButtonFace::OnDisable() {
  enabled = false;
  EventDispatcher::Instance().RemoveListeners(this);
}

void ButtonFace::Listen() {
  // Only a button with a price listens, so that a screen full of buttons costs the bus nothing.
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RemoveListeners(this);
  if (price.value > 0) bus.AddListener(BalanceChanged(price.currency), this, &ButtonFace::Refresh);
}

void ButtonFace::Refresh() {
  // A free button never asks for the balance, so the kit's buttons work where there is no city.
  const bool withinReach = price.value <= 0 || price.Affordable();
  Owner().Get<engine::Image>()->SetSprite(affordable && withinReach ? normal : grey);
}
