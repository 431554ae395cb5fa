/*
 * Starts a recurring offer when a block is unlocked. OnBlockUnlocked checks the split test, the
 * previous sale, the rest time and the block itself, then clears the old sale, stores new product
 * ids and unlocks the pack. The ids and the list of blocks already offered are kept in the
 * platform's preferences, from which ProductId and later checks read them back.
 */
#include "monetisation/packs/IAPPackLevelUp.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/CityData.h"
#include "engine/reflection/Registry.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/packs/IAPPackUnlockBlock.h"
#include "monetisation/store/Store.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace IAPPack {
namespace {

constexpr std::string_view IdKey = "_level_up_pack_product_id_";
constexpr std::string_view RegularIdKey = "_level_up_pack_product_id_regular";
/// Block ids, each after a comma.
constexpr std::string_view OfferedBlocksKey = "LEVEL_UP_OFFERED_BLOCKS";

platform::Preferences& Preferences() { return *platform::Current().preferences; }

std::string EntryFor(const BlockData& block) {
  // City 1, block 7 gives ",107". Block indices must stay below 100, or two cities could produce
  // the same id.
  return ',' + std::to_string(block.City().Index() * 100 + block.Index());
}

bool WasOffered(const BlockData& block) {
  // The commas on both sides make whole ids match: with ",107" stored, the search for ",107,"
  // succeeds while ",10," finds nothing.
  return (',' + Preferences().GetString(OfferedBlocksKey) + ',').find(EntryFor(block) + ',') !=
         std::string::npos;
}

void AddOfferedBlock(const BlockData& block) {
  Preferences().SetString(OfferedBlocksKey, Preferences().GetString(OfferedBlocksKey) + EntryFor(block));
}

/// Whether unlocking the block starts, or has just started, a pack of its own.
bool StartsItsOwnPack(const BlockData& block) {
  // The two conditions cover both orders in which the packs may hear of the unlock: a negative end
  // time means that the block's pack has yet to start, and JustUnlocked that it already has.
  // IAPPackManager::Operate clears that flag at each boot of a city.
  return std::ranges::any_of(IAPPackManager::Instance().Packs(), [&](const AbstractIAPPack* each) {
    const auto* pack = dynamic_cast<const IAPPackUnlockBlock*>(each);
    return pack && &pack->Block() == &block && (pack->EndTime() < 0 || pack->JustUnlocked());
  });
}

}  // namespace

void IAPPackLevelUp::Register(engine::Registry& types) {
  types.Class<IAPPackLevelUp, AbstractIAPPack>("IAPPack.IAPPackLevelUp");
}

void IAPPackLevelUp::Operate() {
  // The listeners are added even if a sale can resume at once, because another offer may start
  // later in the same visit. The city must be set by now, as its blocks are walked here.
  AddUnlockListener();
  if (CanActivate()) TryActivate();
  ListenForPurchases();
}

std::string IAPPackLevelUp::CurrentId() const { return Preferences().GetString(IdKey); }

std::string IAPPackLevelUp::CurrentRegularId() const { return Preferences().GetString(RegularIdKey); }

bool IAPPackLevelUp::SaleExpired() const { return Pellum::Settings::GetIAPPackSaleExpired(PrefsKey(), true); }

void IAPPackLevelUp::AddUnlockListener() {
  for (BlockData* block : City()->Blocks())
    block->OnUnlocked.Subscribe(this, &IAPPackLevelUp::OnBlockUnlocked);
}

void IAPPackLevelUp::RemoveUnlockListener() {
  for (BlockData* block : City()->Blocks()) block->OnUnlocked.Unsubscribe(this);
}

void IAPPackLevelUp::OnPurchasedSuccess() {
  Analytics::OnOfferPurchased(*this, true, "popup");
  PurchasedSuccessExpired();
}

void IAPPackLevelUp::OnBlockUnlocked(const BlockData& block) {
  // A running sale is never replaced: it must have expired, and the rest time must have passed as
  // well.
  if (!SplittestController::Instance().HasLevelUpOffer() || !SaleExpired() || !Rested()) return;
  if (WasOffered(block) || StartsItsOwnPack(block)) return;

  // The order matters. PrefsKey is the same for each offer, so the last sale's state has to go
  // first, and the new ids must be stored before TryUnlock, or ProductId would still give the
  // previous offer's product.
  ResetOffer();
  OnOfferStart();
  AddOfferedBlock(block);
  TryUnlock(false);
}

bool IAPPackLevelUp::Rested() const {
  // The end less the duration is the start of the last offer. With an end of 100000 and a duration
  // of 7200 it started at 92800, so the next may start after 92800 + 21600 = 114400. An end of
  // zero or less counts as rested.
  return EndTime() <= 0 || TimeUtils::CurrentSeconds() > EndTime() - SaleDuration() + WaitTime;
}

void IAPPackLevelUp::ResetOffer() {
  activated = false;
  SetSaleExpired(false);
  Preferences().Delete("IAP_PACK_END_TIME_" + PrefsKey());
  Preferences().Delete("IAP_PACK_LASTCHANCE_" + PrefsKey());
}

void IAPPackLevelUp::OnOfferStart() {
  // The tier goes only into the split test's parameters, where 2 becomes "B2"; the pack itself
  // keeps just the two ids.
  const auto [tier, saleId, regularId] = Store::GetLevelUpIds();
  Preferences().SetString(IdKey, saleId);
  Preferences().SetString(RegularIdKey, regularId);
  SplittestController::Instance().ChangeStatus<LevelUpTest>("shown", false,
                                                            {{"tier", engine::Format("B{0}", tier)}});
}

}  // namespace IAPPack
