/*
 * Carries a building's state between its model, its view and the player's wallet. Actions by the
 * player and by bulbs go to the model, whose events come back through the handlers subscribed in
 * Init to redraw the building and its signs. Once the building is lit, a routine advances the
 * income cycle frame by frame, keeps the bar and the cash sign current, and collects without a tap
 * where the model asks for it. Init must run before Show, because Show works on the view that Init
 * stores.
 */
#include "city/buildings/BuildingDataWrapper.h"

#include <algorithm>
#include <cmath>

#include "city/buildings/Block.h"
#include "city/buildings/Building.h"
#include "city/camera/CameraController.h"
#include "city/particles/MainParticle.h"
#include "city/particles/UIParticle.h"
#include "city/root/City.h"
#include "city/walkers/Bulb.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeUtils.h"
#include "economy/boosters/Booster.h"
#include "economy/cities/Cities.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hud/MainUI.h"
#include "ui/upgrades/IBuildingBroker.h"

namespace {

using Pellum::Settings;

/// Uncollected income stops here, in cycles.
constexpr float LastProgress = 1.1f;
// Seconds between two refills of the bar, so about twenty a second at most. The progress in the
// model still advances on every frame in between.
constexpr double BarInterval = 0.05;
/// A cycle this short, in seconds, shows as a full bar instead of a flicker.
constexpr double FlickeringCycle = 0.1;
// Seconds between two floating texts of automatic collection. Gold collected in the meantime is
// credited without a text.
constexpr double FloatingTextInterval = 1;

UIParticle& Rewards() { return *MainUI::Instance()->uiParticle; }

// Logs the complaint and answers false in any state but Operating, so a bulb that arrives then
// changes nothing in the model.
bool CityOperates(std::string_view complaint) {
  if (Cities::Current().CurrentState() == CityData::State::Operating) return true;
  Logger::Error("BuildingDataWrapper", complaint);
  return false;
}

}  // namespace

void BuildingDataWrapper::Register(engine::Registry& types) {
  using Self = BuildingDataWrapper;
  types.Class<Self, engine::Component>("BuildingDataWrapper")
      .Field("progress", &Self::progress)
      .Field("progressCanvas", &Self::progressCanvas)
      .Field("cash", &Self::cash)
      .Field("cashText", &Self::cashText)
      .Field("goldObject", &Self::goldObject)
      .Field("currentBulbsText", &Self::currentBulbsText)
      .Field("CollectableTransform", &Self::collectableTransform)
      .Field("data", &Self::data)
      .Property("Data", &Self::Data)
      .Property("Building", &Self::Building)
      .Property("Collectable", &Self::Collectable)
      .Property("WaitForCollect", &Self::WaitForCollect)
      .Property("EffectiveCollectDuration", &Self::EffectiveCollectDuration)
      .Property("EffectiveCollectValue", &Self::EffectiveCollectValue)
      .Property("EffectiveIncome", &Self::EffectiveIncome)
      .Property("NeededBulb", &Self::NeededBulb)
      .Property("LitProgress", &Self::LitProgress)
      .Property("CanEntered", &Self::CanEntered)
      .Property("EnoughUnlockGold", &Self::EnoughUnlockGold)
      .Property("NotEnoughUnlockGold", &Self::NotEnoughUnlockGold)
      .Property("NotUnlockable", &Self::NotUnlockable)
      .Property("Unlockable", &Self::Unlockable)
      .Property("Unlocked", &Self::Unlocked)
      .Property("ShowTicket", &Self::ShowTicket)
      .Property("ShowTicketCost", &Self::ShowTicketCost)
      .Property("ShowCandyCost", &Self::ShowCandyCost)
      .Property("ShowGoldCost", &Self::ShowGoldCost)
      .Property("ShowFreeBuild", &Self::ShowFreeBuild)
      .Method("Unlock", &Self::Unlock)
      .Method("UnlockImmediately", &Self::UnlockImmediately)
      .Method("LitImmediately", &Self::LitImmediately)
      .Method("Collect", &Self::Collect)
      .Method("FreeBulkUpgrade", &Self::FreeBulkUpgrade)
      .Method("OnGoldChange", &Self::OnGoldChange);
}

// Without data it logs the error and subscribes to nothing, though the view is already stored by
// then. HasData tells the two cases apart.
void BuildingDataWrapper::Init(::Building& view) {
  building = &view;
  if (!data) return Logger::Error("BuildingDataWrapper", "Building {0} is missing data", Owner().Name());
  data->SetBuilding(&view);
  data->OnUnlockable.Subscribe(this, &BuildingDataWrapper::OnUnlockable);
  data->OnUnlocked.Subscribe(this, &BuildingDataWrapper::OnUnlocked);
  data->OnLit.Subscribe(this, &BuildingDataWrapper::OnLit);
  data->OnUpgraded.Subscribe(this, &BuildingDataWrapper::OnUpgraded);
  data->OnUnlockedMicroBoost.Subscribe(this, &BuildingDataWrapper::OnUnlockedMicroBoost);
  data->OnProgress.Subscribe(this, &BuildingDataWrapper::OnProgress);
  // A sale changes the price on the sign.
  data->OnChanged.Subscribe(this, &BuildingDataWrapper::OnGoldChange);
  // What a tap pays is read from these three; a level, a booster, a power-up or the prestige cells reach it
  // through one of them.
  data->GoldMultiplierParameter().Changed.Subscribe(this, &BuildingDataWrapper::OnPayChanged);
  data->SpeedMultiplierParameter().Changed.Subscribe(this, &BuildingDataWrapper::OnPayChanged);
  data->CityIncomeMultiplierFinal().Changed.Subscribe(this, &BuildingDataWrapper::OnPayChanged);
}

// Replays the model's state onto the view with `userAction` false, since nothing has just
// happened. A lit building gets its income routine here, because LightUpIfFull will not light it
// again and so OnLit cannot be counted on to start it.
void BuildingDataWrapper::Show(BuildingData& shown) {
  building->SetUnlockable(shown.Unlockable());
  building->SetUnlocked(shown.Unlocked(), false);
  building->SetLit(shown.Lit(), false);
  if (shown.Lit()) StartCollect();
  building->ChangeEvolvedVisual(shown.LastEvolvedIndex(), false);
  UpdateCashIcon();
  RaiseChanged();

  // A save may hold a full building that is still dark, and no bulb would ever come to light it. Lighting
  // saves the city, so it waits until the saved bulbs and the time away have been read.
  if (Unlocked()) Extensions::WaitForNextFrame(*this, [this] { LightUpIfFull(); });
}

// Unlocking

bool BuildingDataWrapper::EnoughUnlockGold() const {
  // Tickets are asked about before candies, and gold is what remains. Unlock charges in the same
  // order, so the balance checked here is the one that pays; change both together.
  if (data->UnlockByTicket()) return Settings::Ticket() >= data->TicketCost();
  if (data->UnlockByCandies()) return Settings::Candies() >= data->CandiesCost();
  return Cities::Current().Gold() >= data->UnlockCost();
}

bool BuildingDataWrapper::NotUnlockable() const { return data->NotUnlockable(); }
// Narrower than the model's flag of the same name: a building that has been unlocked no longer
// counts as for sale.
bool BuildingDataWrapper::Unlockable() const { return data->Unlockable() && !data->Unlocked(); }
// False again once the building is lit. Code that only wants to know whether it has been built
// must ask the model instead.
bool BuildingDataWrapper::Unlocked() const { return data->Unlocked() && !data->Lit(); }
bool BuildingDataWrapper::ShowTicket() const { return !data->ReceivedTicket() && data->TicketBonus() > 0; }
bool BuildingDataWrapper::ShowTicketCost() const {
  return data->UnlockByTicket() && !data->PersistUnlocked();
}
bool BuildingDataWrapper::ShowCandyCost() const {
  return data->UnlockByCandies() && !data->PersistUnlocked();
}
bool BuildingDataWrapper::ShowGoldCost() const { return !data->UnlockByTicket() && !data->UnlockByCandies(); }
// Takes the place of the ticket or candy cost, both of which are hidden once the model reports
// PersistUnlocked. A building priced in gold never shows it.
bool BuildingDataWrapper::ShowFreeBuild() const { return !ShowGoldCost() && data->PersistUnlocked(); }

// Does nothing when the building is not for sale or the balance is too low. The amount charged is
// what the model's Unlock returns, not the cost that EnoughUnlockGold compared.
void BuildingDataWrapper::Unlock() {
  if (!Unlockable() || !EnoughUnlockGold()) return;
  const SecuredDouble price = data->Unlock();
  if (data->UnlockByTicket()) {
    Settings::SpendTicket(price);
  } else if (data->UnlockByCandies()) {
    Settings::SpendCandies(price);
  } else {
    Cities::Current().SpendGold(price);
  }
}

// Drops the price that the model returns, so no currency is spent here.
void BuildingDataWrapper::FreeUnlock() {
  if (!Unlockable()) return;
  data->Unlock();
  PlayLitEffect();
}

// Takes whichever of the two steps the model has not yet made, in their order, and drops the
// price. Unlike FreeUnlock it also works on a building that is not yet for sale, and plays no
// effect.
void BuildingDataWrapper::UnlockImmediately() {
  if (!data->Unlockable()) data->SetUnlockable();
  if (!data->Unlocked()) data->Unlock();
}

void BuildingDataWrapper::OnUnlockable() {
  building->SetUnlockable(data->Unlockable());
  RaiseChanged("info", "progress");
}

// The broker is optional. If there is one, it hears of the unlocking before the view changes.
void BuildingDataWrapper::OnUnlocked() {
  if (IBuildingBroker* broker = building->Broker()) broker->OnBuildingUnlocked(*building);
  building->SetUnlocked(data->Unlocked(), true);
  RaiseChanged("info", "progress");
}

// Lighting

bool BuildingDataWrapper::CanEntered() const { return data->CanEnter(); }

// Held at zero because the bulbs under way may carry more power than is missing. With 10 required,
// a future value of 7 gives 3, and one of 12 gives 0 instead of -2.
SecuredDouble BuildingDataWrapper::NeededBulb() const {
  return std::max<SecuredDouble>(0, data->RequiredBulbs() - data->FutureBulbsParameter().Value());
}

float BuildingDataWrapper::LitProgress() const {
  return static_cast<float>(data->Bulbs() / data->RequiredBulbs());
}

void BuildingDataWrapper::BulbWillEntered(Bulb& bulb) {
  if (!CityOperates("Bulb try target building while city not operating")) return;
  data->BulbWillEntered(bulb.EffectivePowerParameter());
}

// The entering sound plays only while the building is still short of bulbs; a full one skips it.
// The counter pulses in both cases.
void BuildingDataWrapper::BulbEntered(Bulb& bulb) {
  if (!CityOperates("Bulb try enter building while city not operating")) return;
  data->BulbEntered(bulb.EffectivePowerParameter());
  if (!LightUpIfFull()) SoundManager::Instance().PlayLightBulbEnter();
  AnimateCounterText();
}

// Stands in for a single bulb that carries the whole requirement, reserved and then entered in the
// same order as a real one. What is already inside is not subtracted: with 6 of 10 entered, it
// still hands over 10. The state of the city is not asked here.
void BuildingDataWrapper::LitImmediately() {
  if (!CanEntered()) return;
  Parameter power(data->RequiredBulbs());
  data->BulbWillEntered(power);
  data->BulbEntered(power);
  LightUpIfFull();
}

// Answers true for any full building, including one that was lit before. The inner test keeps
// LightUp from being called a second time on a lit building.
bool BuildingDataWrapper::LightUpIfFull() {
  if (data->Bulbs() < data->RequiredBulbs()) return false;
  if (!data->Lit()) data->LightUp();
  return true;
}

// A pulse takes 0.3 seconds and bulbs can come faster than that, so the running tween is killed
// first; otherwise two of them would pull at the same scale.
void BuildingDataWrapper::AnimateCounterText() {
  currentBulbsText->Rebuild();
  engine::Tween::Kill(currentBulbsText);
  engine::Tween(currentBulbsText).Scale(1.2f, 0.15f).Scale(1, 0.15f);
}

void BuildingDataWrapper::OnProgress() {
  building->ChangeDisplay();
  RaiseChanged();
}

// Saving comes last, after the bonuses have been granted and marked as received and the view has
// been brought up to date.
void BuildingDataWrapper::OnLit() {
  GrantFirstLightBonuses();
  building->ChangeDisplay();
  building->SetLit(data->Lit(), true);
  UpdateCashIcon();
  StartCollect();
  RaiseChanged("info", "progress");
  building->Block().City().Save();
}

void BuildingDataWrapper::GrantFirstLightBonuses() {
  const engine::Vec3 from = building->Owner().Position();
  // The ticket first: the first one shows its counter, which moves the diamond counter over to make room.
  if (!data->ReceivedTicket()) {
    if (data->TicketBonus() > 0) Rewards().SpawnCollectTicketEffect(from, data->TicketBonus(), false);
    // Marked even when the bonus is zero and no effect was shown, so the question is settled at
    // the first light.
    data->ReceiveTicket();
  }
  if (!data->ReceivedDiamond()) {
    Rewards().SpawnCollectDiamondEffect(from, data->DiamondBonus(), false);
    data->ReceiveDiamond();
  }
}

// Income

bool BuildingDataWrapper::Collectable() const { return data->Lit() && data->CollectElapsed() >= 1; }
// Together with Collectable this splits the lit buildings at a progress of 1. A dark building is
// neither.
bool BuildingDataWrapper::WaitForCollect() const { return data->Lit() && data->CollectElapsed() < 1; }

SecuredDouble BuildingDataWrapper::EffectiveCollectDuration() const {
  return data->EffectiveDurationParameter().Value();
}

// Pay for one whole cycle, rounded only at the end. A value of 0.4 over 5 seconds with a
// multiplier of 1 gives 2, whereas rounding the income first would give 0. EffectiveIncome rounds
// without the duration, so it cannot be multiplied up to this amount.
SecuredDouble BuildingDataWrapper::EffectiveCollectValue() const {
  const SecuredDouble cycle = data->EffectiveValueParameter().Value() * EffectiveCollectDuration();
  return (cycle * data->CityIncomeMultiplierFinal().Value()).Round();
}

SecuredDouble BuildingDataWrapper::EffectiveIncome() const {
  return (data->EffectiveValueParameter().Value() * data->CityIncomeMultiplierFinal().Value()).Round();
}

void BuildingDataWrapper::StartCollect() { StartRoutine(RunCollect()); }

// Never finishes by itself; it takes one step a frame.
engine::Routine BuildingDataWrapper::RunCollect() {
  double lastBarUpdate = engine::Time::Now();
  while (true) {
    if (const SecuredDouble elapsed = data->CollectElapsed(); elapsed < LastProgress) {
      const SecuredDouble duration = EffectiveCollectDuration();
      // Progress is kept as a share of the cycle, so it is turned into seconds, moved on by one
      // frame and turned back. Half of a 4-second cycle plus a frame of 0.02 gives 2.02 / 4 =
      // 0.505. The duration is read anew each frame, so a change of speed counts from the next
      // step.
      const SecuredDouble reached = (elapsed * duration + engine::Time::Delta()) / duration;
      data->UpdateCollectProgress(reached);
      if (engine::Time::Now() - lastBarUpdate > BarInterval) {
        lastBarUpdate = engine::Time::Now();
        progress->SetFill(duration <= FlickeringCycle ? 1 : static_cast<float>(reached));
      }
    }
    // Collect returns at once until a cycle is full, so it can be called on every frame. Without
    // automatic collection, the sign is redrawn only when it has to appear or vanish, or when its
    // amount has changed while it shows.
    if (data->AutoCollect()) {
      Collect(false);
    } else if (Collectable() != cashShown || (cashShown && payChanged)) {
      UpdateCashIcon();
    }
    co_await engine::NextFrame();
  }
}

// The sign and the bar replace each other. The flag is cleared even while the sign is hidden,
// because its text is written afresh whenever it appears.
void BuildingDataWrapper::UpdateCashIcon() {
  cashShown = Collectable() && !data->AutoCollect();
  payChanged = false;
  cash->SetActive(cashShown);
  progressCanvas->SetActive(!cashShown);
  if (cashShown) cashText->SetText(engine::Format("${0:0.#}", EffectiveCollectValue()));
}

void BuildingDataWrapper::Collect(bool animation) {
  if (!Collectable()) return;
  data->ResetCollectProgress();
  UpdateCashIcon();
  const SecuredDouble amount = EffectiveCollectValue();
  if (animation) return Rewards().SpawnCollectGoldEffect(*goldObject, amount);

  // Only automatic collection is credited here. The animated way has already returned and left the
  // amount to its effect, so crediting ahead of that branch would pay twice.
  Cities::Current().AddGold(amount);
  // Either way round: the player may have set the device's clock back.
  if (std::abs(TimeUtils::CurrentSeconds() - autoCollectTextCountDown) <= FloatingTextInterval) return;
  // Shows the amount of this one cycle, not the sum since the last text.
  MainParticle::Instance()->SpawnAutoCollectGoldEffect(goldObject->Position(), amount);
  autoCollectTextCountDown = TimeUtils::CurrentSeconds();
}

// Levels

BuildingDataWrapper::UpgradeResult BuildingDataWrapper::Upgrade(int levels, bool free) {
  // Success is read from the level itself, so a purchase refused for want of light or gold leaves
  // both results false. Going from 9 to 12 looks for an evolution in 10 to 12; the starting level
  // is left out because it was reached earlier.
  const int before = data->CurrentLevel();
  if (free) {
    data->BulkUpgrade(before + levels);
  } else if (data->Lit() && data->CanUpgrade(Cities::Current().Gold())) {
    // The price must be read before Upgrade raises the level, or it could be that of the next one.
    Cities::Current().SpendGold(data->Price());
    data->Upgrade();
  }
  const int after = data->CurrentLevel();
  return {after > before, after > before && data->EvolvedBetweenLevels(before + 1, after)};
}

// `level` is the level to reach, not the number of levels to add.
void BuildingDataWrapper::FreeBulkUpgrade(int level) {
  data->BulkUpgrade(level);
  if (!data->EvolvedAtLevel(data->CurrentLevel())) return PlayLitEffect();
  building->ChangeEvolvedVisual(data->LastEvolvedIndex(), true);
  PlayEvolvedEffect(true);
}

void BuildingDataWrapper::FreeBooster(Booster& booster) {
  booster.Purchase();
  booster.Activate();
  PlayLitEffect();
}

// Only a dark building is put back to its first stage; a lit one keeps the stage it has reached.
void BuildingDataWrapper::OnUnlockedMicroBoost() {
  if (!data->Lit()) building->ChangeEvolvedVisual(0, false);
}

// The effect grows with the footprint and ignores the height: a collider 6 wide and 8 deep has a
// diagonal of 10, which gives 2. The stage's model must hold a box collider, as the result is used
// unchecked.
void BuildingDataWrapper::PlayEvolvedEffect(bool focus) {
  if (focus) building->Block().City().CameraController().FocusTo(building->Owner().Position(), 0.5f);
  const engine::SceneObject& visual = building->EvolvedVisual(data->LastEvolvedIndex());
  const engine::Vec3 size =
      visual.GetInChildren<engine::BoxCollider>(engine::Search::All)->WorldBounds().Size();
  MainParticle::Instance()->SpawnBuildingEvolvedParticle(collectableTransform->Position(), Owner().Position(),
                                                         std::hypot(size.x, size.z) * 0.2f);
}

void BuildingDataWrapper::PlayLitEffect() {
  MainParticle::Instance()->SpawnBuildingFullyLitParticle(collectableTransform->Position());
}
