/*
 * Takes the king through his visit: he falls onto the throne, sits there and waves until he is
 * told to jump, lands in the street and walks to a building like other bulbs. `state` records the
 * stage, and BulbKingController reads it to decide when he may be sent away. The fall and the jump
 * are tweens owned by the king, so that OnDespawn can end either. Animation goes through the view
 * of the current skin, which is looked up at each use because ChangeView may replace it.
 */
#include "city/king/GiantBulb.h"

#include <utility>

#include "city/factory/BulbFactory.h"
#include "city/king/BulbKingController.h"
#include "city/particles/MainParticle.h"
#include "city/walkers/BulbModelStore.h"
#include "city/walkers/BulbVehicle.h"
#include "core/device/InputUtils.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "ui/king/BulbKingPopup.h"
#include "ui/popups/GamePopupController.h"

namespace {

constexpr const char* walkTrigger = "Walk";
constexpr const char* sitTrigger = "Idle1";
constexpr const char* waveTrigger = "Idle2";

constexpr float skyHeight = 20;
// Raises both control points of the jump's curve. Between two ends of equal height the king would
// rise to three quarters of it, 7.5 units.
constexpr engine::Vec3 jumpLift{0, 10, 0};
// Shared by the turn and the flight, so that he faces the street fully just as he lands.
constexpr float jumpSeconds = 1;
constexpr int landingPuffs = 20;
constexpr int footfallPuffs = 5;

}  // namespace

void GiantBulb::Register(engine::Registry& types) {
  types.Enum<KingState>("GiantBulb.KingState", {"None", "Fall", "OnThrone", "Jump", "Walk"});
  types.Class<GiantBulb, Bulb>("GiantBulb")
      .Field("bulbModelStoreAnimator", &GiantBulb::bulbModelStoreAnimator)
      .Field("spawnParticle", &GiantBulb::spawnParticle)
      .Field("walkParticle", &GiantBulb::walkParticle)
      .Field("timePlayWalkParticles", &GiantBulb::timePlayWalkParticles)
      .Field("bulbVehicle", &GiantBulb::bulbVehicle)
      .Property("KingController", &GiantBulb::KingController)
      .Property("State", &GiantBulb::State)
      .Method("OnPressed", &GiantBulb::OnPressed)
      .Method("JumpDown", [](GiantBulb& king) { king.JumpDown(); });
}

void GiantBulb::SetKingController(BulbKingController& value) { kingController = &value; }

void GiantBulb::ChangeView(const std::string& skinKey) {
  Bulb::ChangeView(skinKey);
  bulbModelStoreAnimator->SetActiveView(skinKey);
}

// A king from the pool may still carry the marks of his last visit. With a leftover Walk state,
// for one, the controller could send him away before he has fallen.
void GiantBulb::OnSpawn() {
  Bulb::OnSpawn();
  ResetTriggers();
  timePlayWalkParticleIndex = 0;
  state = KingState::None;
  bulbVehicle->HideAll();
}

void GiantBulb::OnDespawn() {
  Bulb::OnDespawn();
  engine::Tween::Kill(this);  // A king who is sent away in mid-air must not land.
}

void GiantBulb::OnPressed() {
  // A press on the interface in front of him is not meant for the king.
  if (state != KingState::OnThrone || InputUtils::IsPointerOverUI()) return;
  GamePopupController::Instance()->Show<BulbKingPopup>();
}

void GiantBulb::FallDown(Callback onCompleted) {
  state = KingState::Fall;
  BulbModelViewAnimator& view = bulbModelStoreAnimator->GetCurrentView();
  // Hidden until OnStartWalk shows it again.
  view.GetBlobShadow().SetActive(false);
  // OnWalk alters the speed to suit the stride, and a reused view may still have that rate.
  view.GetAnimator().speed = 1;
  StartRoutine(Idle());
  // The tween runs from the given height down to where he already stands, so he must be at the
  // seat before the call.
  engine::Tween(this)
      .MoveY(skyHeight, 0.3f)
      .From()
      .Eased(engine::Ease::OutBack)
      .OnComplete([this, onCompleted = std::move(onCompleted)] {
        walkParticle->Emit(landingPuffs, Owner().Position());
        // Set before the callback, which may then count on a seated king.
        state = KingState::OnThrone;
        if (onCompleted) onCompleted();
      });
}

engine::Routine GiantBulb::Idle() {
  SetTrigger(sitTrigger);
  while (true) {
    co_await engine::Seconds(engine::random::Range(7.0f, 10.0f));
    SetTrigger(waveTrigger);
    co_await engine::Seconds(1);
    // Clears a wave that the animator has not taken up, so that it cannot start late. One round
    // lasts 8 to 11 seconds.
    ResetTriggers();
  }
}

void GiantBulb::JumpDown(Callback onCompleted) {
  state = KingState::Jump;
  const int from = PathData()->GetRandomNearSpawnIndex();
  engine::Vec3 street;
  if (!PathData()->GetPos(from, street)) return;

  TriggerWalk();
  // The node is set before he joins the live set. From Add on he counts against the capacity,
  // although he is still in the air.
  data.from = from;
  bulbFactory->Add(*this);
  const engine::Vec3 seat = Owner().Position();
  engine::Tween(this)
      .Turn(engine::LookRotation({street.x - seat.x, 0, street.z - seat.z}), jumpSeconds)
      .With()
      .Bezier(seat + jumpLift, street + jumpLift, street, jumpSeconds)
      .Eased(engine::Ease::Linear)
      .OnComplete([this, from, onCompleted = std::move(onCompleted)] {
        SpawnSpawnParticle();
        // The building is chosen on landing and not at the leap, by what the city needs then.
        bulbFactory->FindOptimalTarget(*this, from, true);
        if (onCompleted) onCompleted();
      });
}

// A king restored from a save has neither fallen nor jumped, so the state, the shadow and the walk
// animation are all set here.
void GiantBulb::OnStartWalk(int from, int to) {
  Bulb::OnStartWalk(from, to);
  state = KingState::Walk;
  bulbModelStoreAnimator->GetCurrentView().GetBlobShadow().SetActive(true);
  TriggerWalk();
  bulbVehicle->ChangeVehicle(VehicleAt(from));
}

void GiantBulb::OnWalk(int /*node*/) {
  BulbModelViewAnimator& view = bulbModelStoreAnimator->GetCurrentView();
  engine::Animator& animator = view.GetAnimator();
  animator.speed = StrideRate(view.Owner());
  // The animation's time goes on growing from cycle to cycle, and only the fraction counts: 3.25
  // becomes 0.25.
  PuffAtFootfall(engine::Repeat(animator.NormalizedTime(), 1));
}

// The times must ascend within 0 to 1. With 0.2 and 0.7, a cycle at 0.25 puffs and moves on to the
// second time, and one at 0.72 puffs and returns to the first. At 0.75 the first time is past, but
// so is the second, so nothing more happens until the next cycle reaches 0.2.
void GiantBulb::PuffAtFootfall(float cycle) {
  if (timePlayWalkParticles.empty() || !walkParticle) return;
  if (cycle < timePlayWalkParticles[timePlayWalkParticleIndex]) return;
  const std::size_t next = (timePlayWalkParticleIndex + 1) % timePlayWalkParticles.size();
  if (next != 0 && cycle >= timePlayWalkParticles[next]) return;
  walkParticle->Emit(footfallPuffs, Owner().Position());
  timePlayWalkParticleIndex = next;
}

void GiantBulb::OnReachedNode(int node) {
  Bulb::OnReachedNode(node);
  bulbVehicle->ChangeVehicle(VehicleAt(node));
}

void GiantBulb::OnWalkCompleted() {
  // Must come before the base call: entering gives the king back to the pool, and that clears
  // `toBuilding`. An empty one means that he has merely ended a wander.
  if (!data.toBuilding.empty()) MainParticle::Instance()->SpawnGiantBulbEnterBuildingEffect(OneStepBehind());
  Bulb::OnWalkCompleted();
}

void GiantBulb::TriggerWalk() { SetTrigger(walkTrigger); }

void GiantBulb::SpawnSpawnParticle() { spawnParticle->Play(); }

void GiantBulb::SetTrigger(const std::string& name) {
  // A trigger that is still pending could otherwise fire after the new one.
  ResetTriggers();
  bulbModelStoreAnimator->GetCurrentView().GetAnimator().SetTrigger(name);
}

void GiantBulb::ResetTriggers() {
  engine::Animator& animator = bulbModelStoreAnimator->GetCurrentView().GetAnimator();
  for (const char* trigger : {walkTrigger, sitTrigger, waveTrigger}) animator.ResetTrigger(trigger);
}
