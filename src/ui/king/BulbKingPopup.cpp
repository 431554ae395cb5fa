/*
 * Settles the king's offer in one of three ways: a video, diamonds or a refusal. OnBeginShow arms
 * clickable, and a choice that goes through disarms it before closing, so one showing has one
 * outcome. The first two ways meet in DoSummonKing, which makes the seated king jump down; a
 * refusal has him removed.
 */
#include "ui/king/BulbKingPopup.h"

#include "analytics/hub/Analytics.h"
#include "city/king/BulbKingController.h"
#include "city/king/GiantBulb.h"
#include "city/root/City.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"
#include "monetisation/ads/Mediation.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/RightPanel.h"
#include "ui/king/BulbKingUI.h"
#include "ui/offers/DiamondSkip.h"
#include "ui/popups/GamePopupController.h"
#include "ui/widgets/VideoButtons.h"

namespace {

constexpr auto AdType = Mediation::RewardType::BulbKing;

// Null when there is no city, no king, or a king in any state but on his throne.
GiantBulb* SeatedKing() {
  GiantBulb* king = City::Current() ? City::Current()->KingController().KingBulb() : nullptr;
  return king && king->State() == GiantBulb::KingState::OnThrone ? king : nullptr;
}

}  // namespace

void BulbKingPopup::Register(engine::Registry& types) {
  types.Class<BulbKingPopup, Popup>("BulbKingPopup")
      .Field("powerValue", &BulbKingPopup::powerValue)
      .Property("TrueNoAds", &BulbKingPopup::TrueNoAds)
      .Method("SummonBulbKing", &BulbKingPopup::SummonBulbKing)
      .Method("SpawnByGem", &BulbKingPopup::SpawnByGem)
      .Method("NoThanks", &BulbKingPopup::NoThanks);
}

EventParameters BulbKingPopup::AdExtraParams() {
  return Analytics::ExtraParams(Analytics::AdPlacementBulbking, AdType, 1);
}

void BulbKingPopup::SummonBulbKing() {
  if (!clickable) return;
  // With every building lit the summons turns into a refusal. This must come before clickable is
  // cleared, or NoThanks would return at its own guard.
  if (!Cities::Current().HasUnlitBuilding()) return NoThanks();
  // A player without ads skips the attempt. When the attempt fails, the popup stays open and
  // clickable, so diamonds can still be chosen.
  if (!TrueNoAds() && !AttemptVideo(AdType)) return;

  clickable = false;
  Dismiss(false);
  if (TrueNoAds()) return DoSummonKing();
  // The callback is static and needs nothing from the popup, which is already dismissed.
  Mediation::ShowRewardedVideo(AdType, DoSummonKing, {}, AdExtraParams());
  DiamondSkip::Report("watch_ad");
}

void BulbKingPopup::SpawnByGem() {
  if (!clickable) return;
  if (!DiamondSkip::Affordable()) return GamePopupController::Instance()->ShowNotEnoughGemNotice();

  clickable = false;
  Dismiss();
  // He may have left while the popup was open.
  if (!SeatedKing()) return;
  // Payment waits for the check above, so a king who has gone costs no diamonds.
  DiamondSkip::Pay(Analytics::HardPlacements::King);
  DoSummonKing();
  DiamondSkip::Report("spend_gem");
}

void BulbKingPopup::NoThanks() {
  if (!clickable) return;
  // Cleared first, so that a second close event stops at the guard and he is not removed twice.
  clickable = false;
  Dismiss();
  City::Current()->KingController().RemoveKingBulb();
  Mediation::ShowSpecialOfferOrTriggerInterstitial();
}

bool BulbKingPopup::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

void BulbKingPopup::OnBeginShow(const engine::Value&, bool) {
  clickable = true;
  if (const GiantBulb* king = City::Current()->KingController().KingBulb()) {
    // In whole watts and a tenth, not shortened into thousands.
    const auto power = static_cast<double>(king->GetBulbData().powerMultiplier);
    // The lambda holds a copy of the number and not the king, so the text can be built again after
    // he has left. A power of 12.5 reads 12.5, and 12 reads 12.
    Wording::Set(*powerValue, [power] {
      return engine::Format(T::_("AdBoost/Power: {0}w"), engine::Format("{0:0.#}", power));
    });
  }
  DiamondSkip::Report("shown");
  RaiseChanged();
}

void BulbKingPopup::DoSummonKing() {
  // Looked up again because time may have passed since the choice. The button below is hidden
  // whether or not he is still seated.
  if (GiantBulb* king = SeatedKing()) {
    BulbKingController* monument = &City::Current()->KingController();
    king->JumpDown(engine::Delegate<>(monument, [monument] { monument->SwitchMonument(false); }));
  }
  if (const MainUI* hud = MainUI::Instance()) hud->right->bulbKingUI->Hide();
}
