#include "monetisation/Types.h"

#include "monetisation/ads/Mediation.h"
#include "monetisation/ads/MediationPopup.h"
#include "monetisation/shop/DiamondPackViews.h"
#include "monetisation/store/Inventory.h"
#include "monetisation/store/Store.h"

void RegisterMonetisationTypes(engine::Registry& types) {
  Mediation::Register(types);
  MediationPopup::Register(types);

  Inventory::Register(types);
  Store::Register(types);

  TicketDiamondPackView::Register(types);
  CandiesDiamondPackView::Register(types);
}
