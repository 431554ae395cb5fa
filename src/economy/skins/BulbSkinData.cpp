/*
 * Moves a skin through two saved flags, first available and then unlocked. Wakeup sets both from
 * isDefault, a bound record replaces them, and Start then waits for the target building to be lit.
 * Both steps are announced through OnChanged and the dispatcher. Unlock takes no payment, so a
 * purchase needs the caller to use SpendMoney as well.
 */
#include "economy/skins/BulbSkinData.h"

#include "analytics/hub/Analytics.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "economy/buildings/BuildingData.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"

void BulbSkinData::Register(engine::Registry& types) {
  using Self = BulbSkinData;
  types.Class<Data, AbstractPersistentData>("BulbSkinData.Data")
      .Field("unlocked", &Data::unlocked)
      .Field("available", &Data::available);
  types.Class<Self, engine::Asset>("BulbSkinData")
      .Field("id", &Self::id)
      .Field("analyticsName", &Self::analyticsName)
      .Field("modelName", &Self::modelName)
      .Field("avatar", &Self::avatar)
      .Field("cost", &Self::cost)
      .Field("costGlobal", &Self::costGlobal)
      .Field("isRare", &Self::isRare)
      .Field("isDefault", &Self::isDefault)
      .Field("targetBuilding", &Self::targetBuilding)
      .Field("powerMultiplier", &Self::powerMultiplier)
      .Property("Cost", &Self::Cost)
      .Property("CostValue", &Self::CostValue)
      .Property("IsGem", &Self::IsGem)
      .Property("IsCandies", &Self::IsCandies)
      .Property("ShouldShowPowerX", &Self::ShouldShowPowerX)
      .Property("PowerMultiplier", &Self::PowerMultiplier)
      .Property("ModelName", &Self::ModelName)
      .Property("Avatar", &Self::Avatar)
      .Property("IsRare", &Self::IsRare)
      .Property("IsDefaultModel", &Self::IsDefaultModel)
      .Property("Unlocked", &Self::Unlocked)
      .Property("Available", &Self::Available)
      .Property("TargetBuilding", &Self::TargetBuilding)
      .Property("BuildingName", &Self::BuildingName)
      .Property("IsCurrent", &Self::IsCurrent)
      .Method("HaveEnoughMoney", &Self::HaveEnoughMoney)
      .Method("UnlockByDollar", &Self::UnlockByDollar);
}

void BulbSkinData::BindPersistentData(const AbstractPersistentData& record) {
  // A record of another type is ignored, and the flags from Wakeup stay.
  if (const auto* saved = dynamic_cast<const Data*>(&record)) data = *saved;
}

void BulbSkinData::Start() {
  // Start must come after the record is bound, because it reads the flags. An unlocked skin has
  // nothing left to wait for, and one without a building can only be unlocked by other means.
  if (!targetBuilding || data.unlocked) return;
  targetBuilding->OnLit.Subscribe(this, &BulbSkinData::OnBuildingLit);
  // The diamond bonus remembers a lighting from before a prestige.
  if (targetBuilding->Lit() || targetBuilding->ReceivedDiamond()) OnBuildingLit();
}

void BulbSkinData::OnBuildingLit() {
  // Start calls this for a building that is already lit, and the building may be lit again later.
  // The saved flag keeps the event and the analytics from being repeated, in later sessions too.
  if (data.available) return;
  // Set before anything is raised, so that listeners already read the new state.
  data.available = true;
  OnChanged.Raise(*this);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::SkinAvailable, this);
  Analytics::OnSkinUnlocked(*this);
}

void BulbSkinData::Unlock() {
  // Refuses a skin whose building has not been lit yet. There is no such guard for one already
  // unlocked: the events go out again.
  if (!data.available) return Logger::Error<BulbSkinData>("Bulb {0} not yet available", ModelName());
  data.unlocked = true;
  OnChanged.Raise(*this);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::SkinUnlocked, this);
}

void BulbSkinData::UnlockByDollar() {
  if (data.unlocked) return;
  // Unlock refuses skins that are not available, and a skin from a pack may have no building to
  // light. Setting the flag directly skips SkinAvailable, so only SkinUnlocked is dispatched.
  data.available = true;
  Unlock();
}

const GlobalPrice& BulbSkinData::Cost() const { return Pellum::Settings::China() ? cost : costGlobal; }

std::string BulbSkinData::ModelName() const { return T::_(modelName); }

std::string BulbSkinData::BuildingName() const { return targetBuilding ? targetBuilding->ShortName() : ""; }

void BulbSkinData::SetIsCurrent(bool value) {
  isCurrent = value;
  // Raised even when the value stays the same, so one change of skin notifies every skin in the
  // manager's list.
  OnChanged.Raise(*this);
}
