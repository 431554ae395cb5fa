/*
 * Shows one building in its states: locked, unlocked, partly lit, lit and evolved. The model and
 * the progress come from the `BuildingDataWrapper` below it, and `SetUnlocked`, `SetLit` and
 * `ChangeEvolvedVisual` bring the view in line. Brightness runs through `Simulate`, which passes
 * one share from 0 to 1 to the parts that glow. Whatever moves or swaps the building's shape has
 * to end with `RedrawShadows`, because the city's shadows are redrawn only on request.
 */
#include "city/buildings/Building.h"

#include <algorithm>
#include <utility>

#include "city/buildings/Block.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/buildings/BuildingDecorate.h"
#include "city/buildings/BuildingPreview.h"
#include "city/props/AbstractLitedBehavior.h"
#include "city/props/BuildingOutline.h"
#include "city/props/GlowQuad.h"
#include "city/props/LightPlane.h"
#include "city/root/City.h"
#include "city/walkers/CitizenFactory.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/SoundManager.h"
#include "economy/buildings/BuildingData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "ui/popups/GamePopupController.h"

namespace {

using Pellum::EventType;

constexpr float RisesFrom = -5;
/// The share of its bulbs at which a building's glow is full.
constexpr float FullGlow = 0.4f;

// Each part must have a `MeshRenderer` on its own object, as the result of the search is used
// unchecked.
template <class Part>
void EnableRenderers(const std::vector<Part*>& parts, bool enabled) {
  for (const Part* part : parts) part->Owner().template Get<engine::MeshRenderer>()->SetEnabled(enabled);
}

}  // namespace

void Building::Register(engine::Registry& types) {
  types.Class<Building, engine::Component, ITapable>("Building")
      .Field("NodeIndex", &Building::nodeIndex)
      .Field("evolvedVisuals", &Building::evolvedVisuals)
      .Field("evolvedCashHeight", &Building::evolvedCashHeight)
      .Field("props", &Building::props)
      .Field("plot", &Building::plot)
      .Property("DataWrapper", &Building::DataWrapper)
      .Property("Data", &Building::Data)
      .Property("Block", &Building::Block)
      .Method("ChangeEvolvedVisual", &Building::ChangeEvolvedVisual)
      .Method("Preview", &Building::Preview);
}

BuildingDataWrapper& Building::DataWrapper() const {
  // Looked up on first use and then kept, so that `DataWrapper` and `Data` also work before
  // `Init`.
  if (!dataWrapper) dataWrapper = Owner().GetInChildren<BuildingDataWrapper>(engine::Search::All);
  return *dataWrapper;
}

BuildingData& Building::Data() const { return DataWrapper().Data(); }

void Building::Init(::Block& owner) {
  // Set before the wrapper is initialised, so that the wrapper can already reach the block through
  // this building.
  block = &owner;
  DataWrapper().Init(*this);
}

void Building::Show() { DataWrapper().Show(); }

void Building::SetUnlockable(bool /*unlockable*/) {
  EventDispatcher::Instance().Dispatch(EventType::BuildingUnlockable, this);
}

void Building::SetUnlocked(bool unlocked, bool userAction) {
  // A rise that is cut short must still end with the building on the ground.
  engine::Tween::Complete(this);
  ChangeDisplay();
  // The display is refreshed for a locked building too; the sound, the rise and the event are for
  // an unlocked one.
  if (!unlocked) return;
  if (userAction) {
    SoundManager::Instance().PlayHouseUnlockedSound();
    // `From` makes -5 the start and the present height the goal. The shadows wait until the
    // building has arrived, while the event below goes out as the rise begins.
    engine::Tween(this).MoveY(RisesFrom, 0.3f).From().Eased(engine::Ease::OutExpo).OnComplete([this] {
      RedrawShadows();
    });
  }
  EventDispatcher::Instance().Dispatch(EventType::BuildingUnlocked, this);
}

void Building::SetLit(bool lit, bool userAction) {
  // Only a lit building keeps its colliders on; one that is not lit has them switched off even
  // though the method then returns.
  ToggleCollider(lit);
  if (!lit) return;
  // The effect and the sound belong to the player's own act. The props, the citizens and the event
  // follow for any lit building, also when a saved city is merely shown.
  if (userAction) {
    DataWrapper().PlayLitEffect();
    SoundManager::Instance().PlayHouseLitSound();
  }
  for (auto* prop : Owner().GetAllInChildren<AbstractLitedBehavior>()) prop->OnLited();
  block->City().CitizenFactory().Add(*this);
  EventDispatcher::Instance().Dispatch(EventType::BuildingLit, this);
}

void Building::ChangeDisplay() {
  SetVisible(Data().Lit() || Data().Unlocked());
  // A lit building counts as full whatever its progress says.
  Simulate(Data().Lit() ? 1 : DataWrapper().LitProgress());
}

void Building::SetVisible(bool value) {
  // `exchange` stores the new value and gives the old one, so the renderers are touched only on a
  // change.
  if (std::exchange(visible, value) == value) return;
  EnableRenderers(Parts<LightPlane>(), value);
  EnableRenderers(Parts<GlowQuad>(), value);
  EnableRenderers(Parts<BuildingDecorate>(), value);
  // The plot stands in for the building: it is shown exactly when the building is hidden.
  if (plot) plot->SetActive(!value);
}

void Building::Simulate(float alpha) {
  for (auto* decorate : Parts<BuildingDecorate>()) decorate->Simulate(alpha);
  // The glow runs ahead of the rest: at a share of 0.2 it is at 0.2 / 0.4 = 0.5, and from 0.4 on
  // it stays at 1.
  for (auto* glow : Parts<GlowQuad>()) glow->Simulate(engine::Clamp01(alpha / FullGlow));
  for (auto* plane : Parts<LightPlane>()) plane->Simulate(alpha);
  for (auto* prop : Owner().GetAllInChildren<AbstractLitedBehavior>()) prop->Simulate(alpha);
}

// With three visuals, 7 becomes 2 and -1 becomes 0. There must be at least one visual, since
// `clamp` needs its upper bound not to be below the lower.
int Building::ClampStage(int index) const {
  return std::clamp(index, 0, static_cast<int>(evolvedVisuals.size()) - 1);
}

engine::SceneObject& Building::EvolvedVisual(int index) const {
  return *evolvedVisuals.at(ClampStage(index));
}

void Building::ChangeEvolvedVisual(int index, bool animated) {
  if (evolvedVisuals.empty()) return;
  index = ClampStage(index);
  // A growth still waiting from an earlier change would otherwise switch its own stage on later,
  // beside the new one.
  changeVisualRoutine.Stop();
  int previous = 0;
  for (int stage = 0; stage < std::ssize(evolvedVisuals); ++stage) {
    // Must be read before the next line switches the stage off. If no stage is active, `previous`
    // stays 0.
    if (evolvedVisuals[stage]->IsActive()) previous = stage;
    if (stage != index) evolvedVisuals[stage]->SetActive(false);
  }
  // Moves the anchor of the collectable to the height of the new stage and keeps its x and z. A
  // stage without a height leaves it where it is.
  if (index < std::ssize(evolvedCashHeight)) {
    engine::SceneObject& anchor = DataWrapper().CollectableTransform();
    const engine::Vec3 place = anchor.LocalPosition();
    anchor.SetLocalPosition({place.x, evolvedCashHeight[index], place.z});
  }
  // The stage is already on show, so there is nothing to grow and no shadow to redraw.
  if (evolvedVisuals[index]->ActiveSelf()) return;

  if (animated) {
    // With heights of 2 before and 3.5 now, this is -1.5: the new visual starts 1.5 lower and
    // rises into place.
    const float sunk = evolvedCashHeight.at(previous) - evolvedCashHeight.at(index);
    changeVisualRoutine = StartRoutine(Grow(index, sunk));
  } else {
    evolvedVisuals[index]->SetActive(true);
  }
  // In the animated case the new visual is still off at this point, and `Grow` redraws the shadows
  // again when it has risen.
  RedrawShadows();
}

engine::Routine Building::Grow(int index, float fromHeight) {
  // The shadow map is redrawn without the building meanwhile.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  engine::SceneObject& visual = *evolvedVisuals[index];
  visual.SetActive(true);
  // Ends an earlier move of this visual at its goal; otherwise the new one would take a height
  // halfway up as its resting place.
  engine::Tween::Complete(&visual);
  engine::Tween(visual).MoveY(fromHeight, 1).From().OnComplete([this] { RedrawShadows(); });
  for (auto* outline : Parts<BuildingOutline>()) outline->Animate();
}

void Building::RedrawShadows() const { block->City().ShadowCaster().Create(); }

void Building::ToggleCollider(bool enable) {
  for (auto* collider : Parts<engine::BoxCollider>()) collider->SetEnabled(enable);
}

void Building::ClearPropertyBlock() {
  for (auto* decorate : Parts<BuildingDecorate>()) decorate->ClearPropertyBlock();
  for (auto* glow : Parts<GlowQuad>()) glow->ClearPropertyBlock();
  for (auto* plane : Parts<LightPlane>()) plane->ClearPropertyBlock();
}

void Building::OnTapped() {
  // There may be no popup controller, and then a tap does nothing.
  GamePopupController* popups = GamePopupController::Instance();
  if (popups && Data().Lit()) popups->ShowBuildingPopup(*this);
}

void Building::Preview() {
  // Shows the model's last evolved stage, which need not be the one standing in the city, together
  // with the props.
  block->City().BuildingPreview().Take(EvolvedVisual(Data().LastEvolvedIndex()), props);
}
