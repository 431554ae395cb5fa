/*
 * Binds a block's sign to the interface: its two texts, and the tests that tell whether the block
 * is next for sale and can be paid for. WakeUp has to come first, because the texts, the tests and
 * the click all read the handles it stores. The texts are kept as finished strings, while the
 * tests are worked out afresh on each reading.
 */
#include "ui/buildings/UnlockBlock.h"

#include "analytics/hub/Analytics.h"
#include "city/buildings/Block.h"
#include "city/buildings/Building.h"
#include "city/camera/CameraController.h"
#include "city/root/City.h"
#include "core/localisation/T.h"
#include "core/scheduling/Extensions.h"
#include "core/sound/SoundManager.h"
#include "core/wiring/Shorthand.h"
#include "economy/cities/Cities.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

void UnlockBlock::Register(engine::Registry& types) {
  types.Class<UnlockBlock, engine::Component>("UnlockBlock")
      .Field("data", &UnlockBlock::data)
      .Field("TitleBlockName", &UnlockBlock::titleBlockName)
      .Field("DescriptionUnlock", &UnlockBlock::descriptionUnlock)
      .Property("EnoughUnlockGold", &UnlockBlock::EnoughUnlockGold)
      .Property("NotEnoughUnlockGold", &UnlockBlock::NotEnoughUnlockGold)
      .Property("NotUnlocked", &UnlockBlock::NotUnlocked)
      .Method("OnUnlockClick", &UnlockBlock::OnUnlockClick)
      .Method("OnLanguageChanged", &UnlockBlock::OnLanguageChanged)
      .Method("Refresh", [](UnlockBlock& sign) { sign.RaiseChanged("info"); });
}

void UnlockBlock::WakeUp(Block& owner) {
  block = &owner;
  data = &owner.Data();
  UpdateText();
}

// A block with none before it needs gold alone, and holding exactly the required amount is enough.
bool UnlockBlock::EnoughUnlockGold() const {
  return Cities::Current().Gold() >= data->RequiredGold() && (!data->Previous() || data->Previous()->Lit());
}

// False for a block with none before it, even while that block is locked.
bool UnlockBlock::NotUnlocked() const {
  return !data->Unlocked() && data->Previous() && data->Previous()->Unlocked();
}

// When Unlock refuses, the camera, the analytics and the sound are left alone. The zoom is delayed
// by the length of the glide, so it follows the move instead of cutting into it.
void UnlockBlock::OnUnlockClick() {
  constexpr float glide = 0.5f;
  if (!block->Unlock()) return;
  block->City().CameraController().FocusTo(block->FirstBuilding()->Owner().Position(), glide);
  Extensions::Delay(*this, glide, [this] { block->City().CameraController().ZoomOutOneStep(); });
  Analytics::OnBlockUnlocked(*data);
  SoundManager::Instance().PlayHouseUnlockedSound();
}

// The strings must be rebuilt before the change is raised, or the bindings would read the old
// language again.
void UnlockBlock::OnLanguageChanged() {
  UpdateText();
  RaiseChanged("info");
}

void UnlockBlock::UpdateText() {
  titleBlockName = shorthand::Upper(data->Name());
  const std::string before = data->Previous() ? shorthand::Upper(data->Previous()->Name()) : "";
  descriptionUnlock = engine::Format(T::_("Game/Complete block A to unlock"), before);
}
