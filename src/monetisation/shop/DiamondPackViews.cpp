/*
 * Sells tickets and candies for diamonds, one pack to a row. Both Purchase methods start with
 * PackToSell, which finds the row's pack and compares its price with the balance, and they go on
 * only if it returns one. They then credit the goods, spend the diamonds and, where the effects
 * object exists, play an effect at the row's position.
 */
#include "monetisation/shop/DiamondPackViews.h"

#include "analytics/hub/Analytics.h"
#include "core/localisation/T.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "ui/popups/GamePopupController.h"
#include "ui/rewards/TopUIEffect.h"

using Pellum::Settings;

namespace {

/// The row's pack, if it has one and the player has its price. If not, the log or the player is told.
template <class Pack>
const Pack* PackToSell(const Pellum::ArrayElementDataProvider<Pack>& row) {
  const Pack* pack = row.Element();
  if (!pack) {
    Logger::Error(&row.Owner(), row.GetType().name, "Invalid Data");
    return nullptr;
  }
  // A balance equal to the price is enough: 50 diamonds buy a pack that costs 50, and 49 do not.
  if (Settings::Diamond() >= static_cast<double>(pack->diamond)) return pack;
  if (auto* popups = GamePopupController::Instance()) popups->ShowNotice(T::_("Shop/Not enough diamond"));
  return nullptr;
}

}  // namespace

void TicketDiamondPackView::Register(engine::Registry& types) {
  // The template base is registered under a name of its own first, because the next registration
  // uses it as the view's parent.
  ArrayElementDataProvider::Register(types, "TicketDiamondPackProvider");
  types.Class<TicketDiamondPackView, ArrayElementDataProvider>("TicketDiamondPackView")
      .Method("Purchase", &TicketDiamondPackView::Purchase);
}

void TicketDiamondPackView::Purchase() {
  const TicketDiamondPack* pack = PackToSell(*this);
  if (!pack) return;
  // Taken before the spend, so analytics receives what the player had before paying.
  const SecuredDouble balance = Settings::Diamond();
  Settings::AddTicket(pack->ticket);
  Settings::SpendDiamond(pack->diamond);
  if (auto* effects = TopUIEffect::Instance()) effects->SpawnTicketEffect(Owner().Position());
  Analytics::OnSpentHard("Ticket", pack->diamond, balance);
}

void CandiesDiamondPackView::Register(engine::Registry& types) {
  ArrayElementDataProvider::Register(types, "CandiesDiamondPackProvider");
  types.Class<CandiesDiamondPackView, ArrayElementDataProvider>("CandiesDiamondPackView")
      .Method("Purchase", &CandiesDiamondPackView::Purchase);
}

void CandiesDiamondPackView::Purchase() {
  const CandiesDiamondPack* pack = PackToSell(*this);
  if (!pack) return;
  Settings::AddCandies(pack->candies);
  Settings::SpendDiamond(pack->diamond);
  if (auto* effects = TopUIEffect::Instance()) effects->SpawnCandiesEffect(Owner().Position());
}
