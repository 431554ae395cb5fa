/*
 * Shows one block of the city and reacts to its model, `BlockData`. `Init` links the two and
 * collects the buildings; after that the model's unlocked and lit events drive the view, which
 * lifts the fog, fires the firework and points the interface to the next block. `Unlock` changes
 * only the model and the gold, and leaves the display to the event. `Init` must come before
 * anything else, as the other methods use the city and the model unchecked.
 */
#include "city/buildings/Block.h"

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/root/City.h"
#include "core/logging/Logger.h"
#include "core/scheduling/Extensions.h"
#include "economy/cities/Cities.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/buildings/UnlockBlock.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/RightPanel.h"
#include "ui/offers/VisitBlockButton.h"

namespace {

constexpr float FireworkSeconds = 30;
constexpr float FogLiftSeconds = 1.5f;

}  // namespace

// The class itself never assigns `data`, `unlockBlock`, `completedFirework` or `fog`; they are
// exposed here to be filled from outside.
void Block::Register(engine::Registry& types) {
  types.Class<Block, engine::Component>("Block")
      .Field("data", &Block::data)
      .Field("unlockBlock", &Block::unlockBlock)
      .Field("completedFirework", &Block::completedFirework)
      .Field("fog", &Block::fog)
      .Property("Data", &Block::Data)
      .Property("Buildings", &Block::Buildings)
      .Method("Unlock", &Block::Unlock)
      .Method("PlayFirework", &Block::PlayFirework);
}

void Block::Init(::City& owner) {
  city = &owner;
  // A block without a model stays unconnected and has no buildings, so ask `HasData` before using
  // the rest of it.
  if (!data) return Logger::Error("Block", "Block {0} is missing data", Owner().Name());
  // The model needs the way back to its view: `OnUnlocked` and `OnLit` reach the next block
  // through its model.
  data->SetBlock(this);
  data->OnUnlocked.Subscribe(this, &Block::OnUnlocked);
  data->OnLit.Subscribe(this, &Block::OnLit);
  unlockBlock->WakeUp(*this);
  for (Building* building : Owner().GetAllInChildren<Building>(engine::Search::All)) {
    building->Init(*this);
    // Each building is initialised, but only those with data are kept, so that later loops may ask
    // any of them for its model.
    if (building->DataWrapper().HasData()) buildings.emplace_back(building);
  }
}

void Block::Show(BlockData& shown) {
  unlockBlock->OnBlockShown(shown);
  fog->SetActive(!shown.Unlocked());
  for (Building* building : buildings) building->Show();
}

// With a price of 300, a player with 300 gold or more gets the block and pays; with 299 nothing
// changes and the answer is false.
bool Block::Unlock() {
  if (data->Unlocked() || Cities::Current().Gold() < data->RequiredGold()) return false;
  data->Unlock();
  Cities::Current().SpendGold(data->RequiredGold());
  return true;
}

void Block::OnUnlocked() {
  unlockBlock->OnBlockUnlocked(*data);
  LiftFog();
  city->ZoomOutCamera();
  // The last block has no next one, and a model may have no view.
  const Block* next = data->Next() ? data->Next()->Block() : nullptr;
  if (next && next->unlockBlock) next->unlockBlock->OnPrevBlockLit(*data);
}

void Block::LiftFog() {
  engine::Tween(this)
      .Value(1, 0, FogLiftSeconds, [this](float strength) { SetFogStrength(strength); })
      .OnComplete([this] {
        // The fog is switched off only when it has faded out, so `Foggy` stays true during the
        // fade. It is off before the mist is refreshed, so by then `Foggy` is false.
        fog->SetActive(false);
        city->RefreshMist();
      });
}

void Block::SetFogStrength(float strength) {
  for (auto* quad : fog->GetAllInChildren<engine::MeshRenderer>()) quad->block.Set("_Strength", strength);
}

void Block::OnLit() {
  PlayFirework();
  const BlockData* next = data->Next();
  // No visit is offered after the last block, to a special block, or to one without a view.
  if (!next || next->IsSpecialBlock() || !next->Block()) return;
  if (VisitBlockButton* button = MainUI::Instance()->right->visitBlockButton) button->Show(*next->Block());
}

void Block::PlayFirework() {
  // A second call during the firework is ignored and does not prolong it: with calls at 0 and 10
  // seconds it still ends at 30.
  if (fireWorkFiring) return;
  fireWorkFiring = true;
  completedFirework->Owner().SetActive(true);
  completedFirework->Play();
  Extensions::Delay(*this, FireworkSeconds, [this] {
    completedFirework->Stop();
    completedFirework->Owner().SetActive(false);
    fireWorkFiring = false;
  });
}

std::vector<BuildingData*> Block::BuildingDatas() const {
  std::vector<BuildingData*> models;
  models.reserve(buildings.size());
  for (const Building* building : buildings) models.push_back(&building->Data());
  return models;
}

// Asks the model which building is first, as `buildings` merely follows the order of the search.
Building* Block::FirstBuilding() const { return data->FirstBuilding()->Building(); }

engine::BoxCollider& Block::BoxCollider() const { return *Owner().Get<engine::BoxCollider>(); }

// Multiplying by (1, 0, 1) drops the height: a centre at (12, 3, -8) becomes (12, 0, -8).
engine::Vec3 Block::Center() const { return BoxCollider().WorldBounds().Center() * engine::Vec3(1, 0, 1); }
