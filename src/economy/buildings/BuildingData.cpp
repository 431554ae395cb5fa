/*
 * Takes a building from closed through unlockable and unlocked to lit, and ties its earnings to
 * the block and the city. Wakeup builds the graph of multipliers and clears the progress, Load
 * reads the saved state over that, and Launch activates the milestones reached and lets a lit
 * building earn. During play, Unlock and LightUp move the state on and raise events, and Prestige
 * detaches the income and saves the cleared state. The bulbs inside are one parameter, which is
 * also the first term of the sum that includes those on their way.
 */
#include "economy/buildings/BuildingData.h"

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "city/buildings/Building.h"
#include "core/config/GlobalConfig.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "economy/cities/Cities.h"
#include "economy/seasons/EventManager.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "platform/Log.h"

void BuildingData::Wakeup(::BlockData& owner) {
  Upgradable::Wakeup();
  block = &owner;
  int stage = 0;
  for (MicroBoost& boost : microBoosts) {
    boost.activated = false;
    // The stage rises only at evolved milestones: flags of no, yes, no, yes give stages 0, 1, 1,
    // 2.
    boost.evoledIndex = boost.evolved ? ++stage : stage;
  }
  // Must come before ResetProgress, which reaches into autoIncome through SetAutoCollect;
  // WireGraph is what creates it.
  WireGraph();
  ResetProgress();
  persistUnlocked = unlocked;
  receivedDiamond = receivedTicket = false;
  SetCurrentLevel(IsFirstBuilding() ? 1 : 0);

  // Dropping the old subscription first keeps a second Wakeup from handling each upgrade twice.
  OnUpgraded.Unsubscribe(this, &BuildingData::OnLevelRaised);
  OnUpgraded.Subscribe(this, &BuildingData::OnLevelRaised);
  if (UnlockByCandies()) ListenForHalloween();
}

void BuildingData::WireGraph() {
  const std::string title = Name();
  Parameter()->SetName(title + "(Base)");
  duration.SetName(title + "(Base)");

  effectiveDuration.SetName(title);
  // The products are emptied and refilled, so wiring again does not apply the block's factor or
  // the base twice.
  effectiveDuration.RemoveAllParameters();
  effectiveDuration.AddParameter(block->SpeedMultiplierParameter());
  effectiveDuration.AddParameter(duration);

  effectiveValue.SetName(title);
  effectiveValue.SetUserData(this);
  effectiveValue.RemoveAllParameters();
  effectiveValue.AddParameter(block->GoldMultiplierParameter());
  effectiveValue.AddParameter(*Parameter());

  autoIncome.emplace(effectiveValue, effectiveDuration, *autoIncomePeriod);
  autoIncome->SetName(title);
}

void BuildingData::ResetProgress() {
  // Only the first building of the first block starts unlocked, and not if it asks for candies.
  unlocked = !UnlockByCandies() && block->IsFirstBlock() && IsFirstBuilding();
  unlockable = !UnlockByCandies() && (unlocked || IsSpecial());
  lit = false;
  SetAutoCollect(false);
  collectElapsed = 0;
  baseFutureBulbs.SetValue(0);
  ShutDown();
}

void BuildingData::Load(const IPersistentDataStorage& storage) {
  Upgradable::Load(storage);
  // Lit before there were tickets to win.
  if (receivedDiamond && !receivedTicket) {
    // The bonus is random on each read, so it is drawn once and the amount tested is the amount
    // paid. The flag is set even for a bonus of zero, which ends the check for later loads.
    if (const SecuredDouble tickets = TicketBonus(); tickets > 0) Pellum::Settings::AddTicket(tickets);
    ReceiveTicket();
  }
}

void BuildingData::Launch() {
  if (UnlockByCandies()) RefreshHalloweenUnlockable();
  // Runs for unlit buildings too, since levels count from the unlocking; milestones that are
  // already active are skipped.
  CheckActivateMicroBoost(CurrentLevel(), true);
  if (!lit) return;
  StartEarning();
  SetNextUnlockable();
}

void BuildingData::ShutDown() {
  // Only the reservations go: the bulbs already inside stay counted, because their parameter is
  // put straight back.
  futureBulbs.RemoveAllParameters();
  futureBulbs.AddParameter(baseFutureBulbs);
}

void BuildingData::Prestige(IPersistentDataStorage& storage) {
  // Comes first because the new level depends on the reset unlocked flag. persistUnlocked and the
  // two received flags are left alone, so tickets and candies are not asked again and the bonuses
  // stay marked as received.
  ResetProgress();
  if (UnlockByCandies()) unlockable = HalloweenUnlockable();
  SetCurrentLevel(unlocked ? 1 : 0);
  // Undoes what StartEarning attached; the next lighting attaches both again.
  block->Income().RemoveParameter(effectiveValue);
  cityAutoIncome->RemoveParameter(*autoIncome);
  ResetCostReduction();
  DeactivateAllMicroBoosts();
  BindParameter();
  Save(storage);
}

std::shared_ptr<AbstractPersistentData> BuildingData::GetPersistentData() {
  auto record = std::make_shared<Data>();
  record->currentLevel = CurrentLevel();
  record->unlocked = unlocked;
  record->lit = lit;
  record->bulbs = Bulbs();
  record->collectElapsed = collectElapsed;
  record->receivedDiamond = receivedDiamond;
  record->receivedTicket = receivedTicket;
  record->persistUnlocked = persistUnlocked;
  return record;
}

void BuildingData::BindPersistentData(const AbstractPersistentData& record) {
  if (const auto* saved = dynamic_cast<const Data*>(&record)) {
    RestoreLevel(*saved);
    baseFutureBulbs.SetValue(saved->bulbs);
    collectElapsed = saved->collectElapsed;
    receivedDiamond = saved->receivedDiamond;
    receivedTicket = saved->receivedTicket;
    lit = saved->lit;
    // Being lit implies being unlocked, which implies having been unlocked at some time. A record
    // with only lit set therefore loads with all three set. Unlockable is not stored but worked
    // out from these.
    unlocked = lit || saved->unlocked;
    persistUnlocked = unlocked || saved->persistUnlocked;
    unlockable = UnlockByCandies() ? HalloweenUnlockable() : unlocked || IsSpecial();
  } else {
    platform::log::Error("Not valid data");
  }
  TriggerChanged();
}

std::string BuildingData::Name() const {
  return IsSpecial() ? Label() : engine::Format("{0} {1}", T::_("Upgrades/Building"), ShortName());
}

std::string BuildingData::ShortName() const {
  return IsSpecial() ? Label() : engine::Format("{0}-{1}", block->LocalName(), index + 1);
}

bool BuildingData::IsSpecial() const { return block->IsSpecialBlock(); }

bool BuildingData::HasBroker() const { return view && view->Broker(); }

bool BuildingData::HalloweenUnlockable() const {
  // An earlier unlocking, the season itself or enough candies will each do.
  return UnlockByCandies() &&
         (persistUnlocked || Pellum::Settings::IsHalloween() || Pellum::Settings::Candies() >= CandiesCost());
}

void BuildingData::ListenForHalloween() {
  if (auto* halloween = Pellum::Events::EventManager::Instance().Halloween()) {
    // Cleared first so that a repeated Wakeup leaves one subscription.
    halloween->OnStateChanged.Unsubscribe(this);
    halloween->OnStateChanged.Subscribe(this, &BuildingData::RefreshHalloweenUnlockable);
  }
  EventDispatcher::Instance().RemoveListener(Pellum::EventType::CandiesChanged, this,
                                             &BuildingData::OnCandiesChanged);
  EventDispatcher::Instance().AddListener(Pellum::EventType::CandiesChanged, this,
                                          &BuildingData::OnCandiesChanged, 0);
}

void BuildingData::RefreshHalloweenUnlockable() {
  unlockable = HalloweenUnlockable();
  OnUnlockable.Raise(*this);
}

void BuildingData::OnCandiesChanged() {
  // During Halloween the season alone makes the building unlockable, so the number of candies
  // cannot change the answer.
  if (!Pellum::Settings::IsHalloween()) RefreshHalloweenUnlockable();
}

void BuildingData::SetUnlockable() {
  // Buildings that are already open are passed over, so they raise no second event.
  if (!NotUnlockable()) return;
  unlockable = !UnlockByCandies() || HalloweenUnlockable();
  OnUnlockable.Raise(*this);
}

void BuildingData::SetNextUnlockable() {
  BuildingData* ahead = next;
  // Stops at the end of the block. A neighbour that is already open still uses up one of the two
  // steps.
  for (int opened = 0; opened < 2 && ahead && ahead->block == block; ++opened, ahead = ahead->next) {
    ahead->SetUnlockable();
  }
}

SecuredDouble BuildingData::Unlock() {
  if (unlocked) return 0;
  // Must be read before persistUnlocked is set, since TicketCost and CandiesCost are zero from
  // then on. Tickets take precedence over candies, and candies over gold.
  SecuredDouble price = UnlockByTicket() ? TicketCost() : UnlockByCandies() ? CandiesCost() : UnlockCost();
  unlocked = persistUnlocked = true;
  // A block's first building stands at level 1 already, but must raise the level's events like any other.
  if (CurrentLevel() > 0) SetCurrentLevel(CurrentLevel() - 1);
  Upgrade();
  OnUnlocked.Raise(*this);
  Analytics::OnBuildingUnlocked(*this);
  // The second number is the new state as GetConditionValue reports it: 1 for unlocked, 2 for lit.
  ConditionChanged.Raise(0, 1);
  return price;
}

void BuildingData::BulbEntered(IParameter& power) {
  // Moves the power from the reserved part to the bulbs inside, leaving the sum as it was. With 3
  // inside and 2 on their way the sum is 5, and afterwards all 5 are inside.
  baseFutureBulbs.SetValue(Bulbs() + power.Value());
  futureBulbs.RemoveParameter(power);
  OnProgress.Raise(*this);
}

void BuildingData::LightUp() {
  if (lit) return;
  lit = true;
  StartEarning();
  Executor::Instance().Delay(0.5f,
                             [level = globalIndex + 1] { GlobalConfig::Instance().CheckShowRate(level); });
  Analytics::OnBuildingLit(*this);
  ConditionChanged.Raise(0, 2);
  SetNextUnlockable();
  // Raised last, when the income is attached and the next buildings are open, so listeners find
  // both done.
  OnLit.Raise(*this);
}

// Shared by LightUp, for a building lit in play, and Launch, for one that was lit when saved.
void BuildingData::StartEarning() {
  block->Income().AddParameter(effectiveValue);
  cityAutoIncome->AddParameter(*autoIncome);
  autoIncome->SetLit(true);
  SetCostReduceParameter(*costReducer);
}

SecuredDouble BuildingData::TicketBonus() const {
  const float least = RealTicketBonus().AsFloat();
  // A least bonus of 8 gives a draw between 8 and 10; zero or less gives none.
  return least > 0 ? engine::random::Range(least, 1.25f * least) : 0;
}

SecuredDouble BuildingData::RealTicketBonus() const {
  return SplittestController::Instance().EarlierCity2() ? SecuredDouble::Max(ticketBonusFaster, ticketBonus)
                                                        : ticketBonus;
}

SecuredDouble BuildingData::GetBulkCost(int level) const {
  // The sum of a geometric series. With a base of 1000 and a factor of 5, going from level 2 to 4
  // costs 25000 * (25 - 1) / 4 = 150000, which is 25000 + 125000. The factor must not be 1.
  return GetCost(CurrentLevel()) * (costFactor0.Pow(level - CurrentLevel()) - 1) / (costFactor0 - 1);
}

void BuildingData::BindParameter() {
  Upgradable::BindParameter();
  duration.SetValue(collectDuration);
}

void BuildingData::AddValueParameter(IParameter& factor) {
  effectiveValue.AddParameter(factor);
  TriggerChanged();
}

void BuildingData::RemoveValueParameter(IParameter& factor) {
  effectiveValue.RemoveParameter(factor);
  TriggerChanged();
}

void BuildingData::AddDurationParameter(IParameter& factor) {
  effectiveDuration.AddParameter(factor);
  TriggerChanged();
}

void BuildingData::RemoveDurationParameter(IParameter& factor) {
  effectiveDuration.RemoveParameter(factor);
  TriggerChanged();
}

void BuildingData::SetAutoCollect(bool value) {
  // The flag is held here for IncomeForPeriod and in autoIncome for the city's total, so both must
  // change together.
  autoCollect = value;
  autoIncome->SetAutoCollected(value);
}

SecuredDouble BuildingData::IncomeForPeriod(double seconds) const {
  if (!lit) return 0;
  const double cycle = effectiveDuration.Value();
  // Follows the same formula as BuildingAutoIncome. At 3 gold a second and a cycle of 5 seconds,
  // 12 seconds pay 3 * 5 * 2 = 30 with automatic collection and 15 without.
  return effectiveValue.Value() * cycle * BuildingAutoIncome::Cycles(seconds, cycle, autoCollect);
}

std::string BuildingData::IncomeForPeriodString(double seconds) const {
  if (!lit) return Name() + ": 0";
  // Unlike IncomeForPeriod, the amount in the text includes the city's gold multiplier.
  return engine::Format("{0}: {1} {2:0.#}", Name(),
                        BuildingAutoIncome::Cycles(seconds, effectiveDuration.Value(), autoCollect),
                        IncomeForPeriod(seconds) * Cities::Current().Parameters().GoldMultiplier->Value());
}
