/*
 * Counts the seconds without a king and, when the wait is over, raises the throne and has a new
 * king fall onto it a second later. He stays in `kingBulb` from his spawning until RemoveKingBulb,
 * which also restores the statue and restarts the count. A starter pack swaps the basic monument
 * for the premium one; the animator and the seat are then read anew from the monument that shows.
 */
#include "city/king/BulbKingController.h"

#include <string>

#include "city/camera/CameraController.h"
#include "city/factory/BulbFactory.h"
#include "city/king/GiantBulb.h"
#include "city/particles/MainParticle.h"
#include "city/root/City.h"
#include "city/shading/ShadowCaster.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "economy/cities/Cities.h"
#include "economy/cities/GameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "monetisation/ads/Mediation.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/RightPanel.h"
#include "ui/king/BulbKingUI.h"

using KingState = GiantBulb::KingState;

namespace {

/// None in a scene without a head-up display.
BulbKingUI* KingButton() {
  const MainUI* display = MainUI::Instance();
  return display && display->right ? display->right->bulbKingUI.Get() : nullptr;
}

}  // namespace

void BulbKingController::Register(engine::Registry& types) {
  types.Class<BulbKingController, engine::Component>("BulbKingController")
      .Field("basicMonument", &BulbKingController::basicMonument)
      .Field("premiumMonument", &BulbKingController::premiumMonument)
      .Property("ShouldPromote", &BulbKingController::ShouldPromote)
      .Property("KingBulb", &BulbKingController::KingBulb)
      .Method("ForceSpawnKing", &BulbKingController::ForceSpawnKing)
      .Method("RemoveKingBulb", &BulbKingController::RemoveKingBulb);
}

void BulbKingController::Init(City& value) {
  city = &value;
  EventDispatcher::Instance().AddListener(Pellum::EventType::PurchaseSuccess, this,
                                          &BulbKingController::OnPurchaseSuccess);
  // Comes after `city` is set, which it needs, and finds the `prefab` that SpawnKing copies.
  ChangeStatue();
}

bool BulbKingController::ShouldPromote() const {
  return !Pellum::Settings::LockUI() && Cities::Current().HasUnlitBuilding();
}

void BulbKingController::SetKingBulb(GiantBulb* king) { kingBulb = king; }

bool BulbKingController::KingIsSeated() const { return kingBulb && kingBulb->State() == KingState::OnThrone; }

void BulbKingController::OnStart() { duration = GameConfig::Instance().RandomKingFrequency(); }

void BulbKingController::OnUpdate() {
  if (kingBulb) {
    // A king in the air is left to finish his fall or his jump, and is sent away on a later frame
    // if the city still has no use for him.
    if (!ShouldPromote() && (KingIsSeated() || kingBulb->State() == KingState::Walk)) RemoveKingBulb();
    return;
  }
  countTime += engine::Time::Delta();
  // The count runs on while a king is not wanted. If the wait was 60 seconds and the interface is
  // unlocked after 90, he is due on the next frame.
  if (countTime <= duration || !ShouldPromote()) return;
  countTime = 0;
  duration = GameConfig::Instance().RandomKingFrequency();
  // Without an ad to offer, the visit is skipped and a whole new wait begins, since the count has
  // already been reset.
  if (Mediation::IsRewardedAvailable()) SpawnKing();
}

void BulbKingController::SpawnKing() {
  SwitchMonument(true);
  kingBulb = &city->BulbFactory().SpawnGiantBulb(*prefab);
  kingBulb->SetKingController(*this);
  kingBulb->Owner().SetActive(false);  // Until the throne is up.
  // Kept so that RemoveKingBulb can stop it; DropKing would otherwise run with no king to drop.
  arrival = Extensions::Delay(*this, 1, [this] { DropKing(); });
}

void BulbKingController::DropKing() {
  kingBulb->Owner().SetActive(true);
  kingBulb->FallDown([this] {
    SeatKing();
    if (BulbKingUI* button = KingButton()) button->Show();
  });
}

// The seat is read at each call. If the statue changes during the fall, the king still ends up on
// the new one when he lands.
void BulbKingController::SeatKing() { kingBulb->Owner().SetPosition(prefab->Owner().Position()); }

void BulbKingController::ForceSpawnKing() {
  if (!ShouldPromote()) return;
  // Gives back the present king, if there is one, before `kingBulb` is overwritten.
  RemoveKingBulb();
  SpawnKing();
}

// Also works with no king: the throne goes down, the count restarts and the button hides.
// BulbFactory::Enter calls it when a king reaches his building.
void BulbKingController::RemoveKingBulb() {
  SwitchMonument(false);
  countTime = 0;
  arrival.Stop();
  if (kingBulb) city->BulbFactory().Remove(*kingBulb);
  kingBulb = nullptr;
  if (BulbKingUI* button = KingButton()) button->Hide();
}

void BulbKingController::SwitchMonument(bool value) {
  if (monumentAnimator) monumentAnimator->SetBool("Switch", value);
}

void BulbKingController::SwitchMonumentNow(bool value) {
  SwitchMonument(value);
  monumentAnimator->Play(value ? "monument_switch" : "monument_idle", value ? 1 : 0);
  city->ShadowCaster().Create();
}

void BulbKingController::OnPurchaseSuccess(Pellum::EventType, const engine::Value& productId) {
  const auto id = productId.As<std::string>();
  if (!Cities::Current().IsStarterPack(id) && !Cities::Current().IsLittleStarterPack(id)) return;
  // FocusTo would not call back with the camera locked, so the monument is unlocked without the
  // glide.
  if (Pellum::Settings::LockCamera()) return UnlockPremiumMonument();
  city->CameraController().FocusTo(Owner().Position(), 1, [this] { UnlockPremiumMonument(); });
}

void BulbKingController::UnlockPremiumMonument() {
  ChangeStatue();
  // The product drops the height to the ground: (3, 5, 2) becomes (3, 0, 2).
  MainParticle::Instance()->SpawnFireworkParticle(Owner().Position() * engine::Vec3(1, 0, 1));
}

// The pose test relies on the order of KingState: None, Fall and OnThrone come before Jump and
// Walk, so a king who waits, falls or sits keeps the throne up, and one who has left it does not.
void BulbKingController::ChangeStatue() {
  const bool premium = Cities::Current().HasStarterPack() || Cities::Current().HasLittleStarterPack();
  basicMonument->SetActive(!premium);
  premiumMonument->SetActive(premium);
  const engine::SceneObject& monument = premium ? *premiumMonument : *basicMonument;
  monumentAnimator = monument.GetInChildren<engine::Animator>();
  // The seat is marked by a hidden king, hence the wider search.
  prefab = monument.GetInChildren<GiantBulb>(engine::Search::All);

  // A king who is still on his way down needs the throne as much as one who sits on it.
  SwitchMonumentNow(kingBulb && kingBulb->State() <= KingState::OnThrone);
  // The new monument may have its seat elsewhere. A falling king is seated when he lands.
  if (KingIsSeated()) SeatKing();
}
