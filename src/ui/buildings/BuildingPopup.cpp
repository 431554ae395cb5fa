/*
 * Presents one building at a time, sells its upgrades by tap, hold or rewarded video, and slides
 * in the text of the next milestone. `Present` does the switching, both on opening and when
 * stepping to a neighbour: it moves the subscriptions to the new building and refreshes what is
 * shown. Upgrades go through `DoUpgrade`, and the building's own events then update the display.
 * Buildings that evolve are remembered in `evolvedBuildings` until dismissal, when their visuals
 * are changed.
 */
#include "ui/buildings/BuildingPopup.h"

#include <utility>

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/splittests/Splittests.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingPreview.h"
#include "city/root/City.h"
#include "core/config/Keys.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/sound/Vibrator.h"
#include "core/wiring/Shorthand.h"
#include "economy/buildings/BuildingVideoOffer.h"
#include "economy/cities/Cities.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/format/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "monetisation/ads/Mediation.h"
#include "ui/upgrades/IBuildingBroker.h"

namespace {

// A press shorter than this buys one level on release; a longer one buys level after level.
constexpr float HoldDelay = 0.6f;
constexpr float HoldInterval = 0.05f;
constexpr float SlideDuration = 0.6f;
constexpr engine::Vec2 AboveView{0, 100};
constexpr engine::Vec2 BelowView{0, -100};

/// The nearest lit building along the city's chain, in the direction of `step`.
Building* LitNeighbour(const BuildingData& from, BuildingData* (BuildingData::*step)() const) {
  // Dark buildings are passed over: if the next one is unlit and the one after it is lit, the
  // latter is returned. Null means that the chain ended without a lit one.
  BuildingData* other = (from.*step)();
  while (other && !other->Lit()) other = (other->*step)();
  return other ? other->Building() : nullptr;
}

engine::Frame& FrameOf(const engine::Text& text) { return *text.Owner().Get<engine::Frame>(); }

}  // namespace

void BuildingPopup::Register(engine::Registry& types) {
  using Self = BuildingPopup;
  types.Class<Self, Popup>("BuildingPopup")
      .Field("progress", &Self::progress)
      .Field("levelLabel", &Self::levelLabel)
      .Field("anchorMax", &Self::anchorMax)
      .Field("anchorNormal", &Self::anchorNormal)
      .Field("microDes", &Self::microDes)
      .Field("evolvedParticle", &Self::evolvedParticle)
      .Field("portrait", &Self::portrait)
      .Field("CityIncome", &Self::cityIncome)
      .Property("Building", &Self::Building)
      .Property("Data", &Self::Data)
      .Property("Title", &Self::Title)
      .Property("Cost", &Self::Cost)
      .Property("Enabled", &Self::Enabled)
      .Property("Disabled", &Self::Disabled)
      .Property("IncomePercent", &Self::IncomePercent)
      .Property("IsSpecialBuilding", &Self::IsSpecialBuilding)
      .Property("EnableReduceLabel", &Self::EnableReduceLabel)
      .Property("ReduceLabel", &Self::ReduceLabel)
      .Property("IsEvolvedLevel", &Self::IsEvolvedLevel)
      .Property("ShowNav", &Self::ShowNav)
      .Property("HasNext", &Self::HasNext)
      .Property("HasPrevious", &Self::HasPrevious)
      .Property("ShouldOfferVideo", &Self::ShouldOfferVideo)
      .Property("VideoOfferLevels", &Self::VideoOfferLevels)
      .Property("VideoOfferLevelsString", &Self::VideoOfferLevelsString)
      .Method("Next", &Self::Next)
      .Method("Previous", &Self::Previous)
      .Method("Upgrade", &Self::Upgrade)
      .Method("OnPointerDown", &Self::OnPointerDown)
      .Method("OnPointerUp", &Self::OnPointerUp)
      .Method("StopUpgradeRoutine", &Self::StopUpgradeRoutine)
      .Method("VideoUpgrade", &Self::VideoUpgrade)
      .Method("Toggle", &Self::Toggle)
      .Method("OnGoldChanged", &Self::OnGoldChanged)
      .Method("OnBuildingLit", &Self::OnBuildingLit);
}

// Usable only once `Present` has set `building`.
BuildingData& BuildingPopup::Data() const { return building->Data(); }

std::string BuildingPopup::Title() const { return shorthand::Upper(Data().Name()); }

std::string BuildingPopup::Cost() const {
  return Data().MaxUpgraded() ? T::_(Keys::LightBulb_Max) : engine::Format("${0:0.#}", Data().Price());
}

bool BuildingPopup::Enabled() const { return Data().CanUpgrade(Cities::Current().Gold()); }

SecuredDouble BuildingPopup::IncomePercent() const {
  // A building that brings in 30 of 120 gives 25. The test avoids a division by zero while the
  // city earns nothing.
  return cityIncome > 0 ? Data().EffectiveValueParameter().Value() / cityIncome * 100 : SecuredDouble();
}

bool BuildingPopup::IsSpecialBuilding() const { return Data().IsSpecial(); }

bool BuildingPopup::EnableReduceLabel() const { return PowerUpManager::Instance().CostReducer().Activated(); }

std::string BuildingPopup::ReduceLabel() const {
  // A `factor` of 0.25 stands for "-25%".
  return "-" + (PowerUpManager::Instance().CostReducer().factor * 100).ToString() + "%";
}

bool BuildingPopup::IsEvolvedLevel() const {
  return Data().NextMicroBoost() && Data().NextMicroBoost()->evolved;
}

bool BuildingPopup::ShowNav() const { return Cities::Current().LitBuildingCount() > 1; }

bool BuildingPopup::HasNext() const { return LitNeighbour(Data(), &BuildingData::Next); }

bool BuildingPopup::HasPrevious() const { return LitNeighbour(Data(), &BuildingData::Previous); }

void BuildingPopup::Next() {
  if (auto* next = LitNeighbour(Data(), &BuildingData::Next)) Present(*next);
}

void BuildingPopup::Previous() {
  if (auto* previous = LitNeighbour(Data(), &BuildingData::Previous)) Present(*previous);
}

void BuildingPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  evolvedBuildings.clear();
  Present(*engine::Handle(data.Get<::Building>()));
  EventDispatcher::Instance().Dispatch(Pellum::EventType::OpenBuildingPopup);
  Analytics::OnShowBuidingPopup();
}

void BuildingPopup::OnBeginDismiss(bool /*animated*/, float /*duration*/) {
  Unsubscribe();
  // Ends a hold that is still going, or levels would be bought behind the closed popup.
  StopUpgradeRoutine();
  City::Current()->BuildingPreview().TurnOff();
  for (::Building* evolved : evolvedBuildings) {
    evolved->ChangeEvolvedVisual(evolved->Data().LastEvolvedIndex(), true);
    // The flag is true for the building that evolved last and false for the others.
    evolved->DataWrapper().PlayEvolvedEffect(evolved == evolvedBuildings.back().Get());
  }
  evolvedBuildings.clear();
  EventDispatcher::Instance().Dispatch(Pellum::EventType::CloseBuildingPopup);
}

void BuildingPopup::Present(::Building& shown) {
  // Has to come before `building` is replaced, since it unsubscribes from the data of the building
  // still held.
  Unsubscribe();
  building = &shown;
  shouldOfferVideo = false;
  if (shown.Broker()) shown.Broker()->OnUpgradeOpened(shown);

  Data().OnChanged.Subscribe(this, &BuildingPopup::OnGoldChanged);
  Data().OnUpgraded.Subscribe(this, &BuildingPopup::OnUpgraded);
  Data().OnUnlockedMicroBoost.Subscribe(this, &BuildingPopup::SlideMilestone);
  Data().GoldMultiplierParameter().Changed.Subscribe(this, &BuildingPopup::OnEarningsChanged);
  Data().SpeedMultiplierParameter().Changed.Subscribe(this, &BuildingPopup::OnEarningsChanged);
  Data().CityIncomeMultiplierFinal().Changed.Subscribe(this, &BuildingPopup::OnEarningsChanged);
  // These two handlers are called by hand, as no event has fired for this building since
  // subscribing.
  OnGoldChanged();
  OnUpgraded();

  shown.Preview();
  portrait->SetTexture(City::Current()->BuildingPreview().Portrait());
  // The first milestone is put in place at once; the slide is for boosts unlocked while the
  // building is on show.
  ResetMilestone();
}

void BuildingPopup::Unsubscribe() {
  if (!building) return;
  Data().OnChanged.Unsubscribe(this);
  Data().OnUpgraded.Unsubscribe(this);
  Data().OnUnlockedMicroBoost.Unsubscribe(this);
  Data().GoldMultiplierParameter().Changed.Unsubscribe(this);
  Data().SpeedMultiplierParameter().Changed.Unsubscribe(this);
  Data().CityIncomeMultiplierFinal().Changed.Unsubscribe(this);
}

// The scene writes the city's income into `cityIncome` as it changes, and the share is read from it.
void BuildingPopup::OnLateUpdate() {
  // Merges changes: however many come between two late updates, "info" is raised once.
  if (!earningsChanged && cityIncome == cityIncomeShown) return;
  earningsChanged = false;
  cityIncomeShown = cityIncome;
  RaiseChanged("info");
}

void BuildingPopup::OnUpgraded() {
  // Goes first, so that bindings woken by "upgrade" read the new offer.
  CheckVideoOffer();
  RaiseChanged("upgrade");
  const bool finished = Data().UnlockedAllMicroBoost();
  progress->SetActive(!finished);
  levelLabel->SetAnchoredPosition((finished ? anchorMax : anchorNormal)->AnchoredPosition());
}

BuildingDataWrapper::UpgradeResult BuildingPopup::DoUpgrade(int levels, bool free) {
  const auto result = building->DataWrapper().Upgrade(levels, free);
  if (!result.upgraded) return {};
  Analytics::OnUpgradeBuilding(Data());
  if (result.evolved) {
    evolvedParticle->Play();
    building->Preview();
    // Moves a building that evolves again to the end. After A, B, A the list holds B, A, so each
    // is handled once on dismissal and the latest stays last.
    std::erase(evolvedBuildings, building);
    evolvedBuildings.push_back(building);
  }
  return result;
}

void BuildingPopup::OnPointerDown() {
  // Keeps two routines from running at once if a press comes without a release before it.
  StopUpgradeRoutine();
  upgradeRoutine = StartRoutine(KeepUpgrading());
}

void BuildingPopup::OnPointerUp() {
  // `holdUpgrade` tells that the routine has taken over, so letting go after a long press adds no
  // extra level. A release during dismissal buys nothing.
  if (!holdUpgrade && !IsDismissing() && DoUpgrade(1, false).upgraded) VibrateIfAffordable();
  StopUpgradeRoutine();
}

void BuildingPopup::StopUpgradeRoutine() {
  holdUpgrade = false;
  upgradeRoutine.Stop();
}

engine::Routine BuildingPopup::KeepUpgrading() {
  co_await engine::Seconds(HoldDelay);
  holdUpgrade = true;
  float sincePulse = 0;
  // The first upgrade that does not go through ends the loop, while `holdUpgrade` stays true until
  // the release.
  while (DoUpgrade(1, false).upgraded) {
    // Each pass adds the delta of one frame. At 0.02 seconds the sum is 0.02, 0.04 and 0.06 after
    // three passes, so the fourth upgrade may vibrate and 0.01 is carried over.
    if (sincePulse > HoldInterval) {
      sincePulse -= HoldInterval;
      VibrateIfAffordable();
    }
    sincePulse += engine::Time::Delta();
    co_await engine::Seconds(HoldInterval);
  }
}

void BuildingPopup::VibrateIfAffordable() const {
  // `Enabled` is asked after the purchase, so this depends on whether yet another level can be
  // afforded.
  if (Pellum::Settings::VibrateEnabled() && Enabled()) Vibrator::Upgrade();
}

void BuildingPopup::CheckVideoOffer() {
  shouldOfferVideo = false;
  // An offer is for a building that the gold at hand cannot upgrade, though it has levels left.
  if (Enabled() || Data().MaxUpgraded()) return;
  videoOfferLevels = BuildingVideoOffer::FindOffer(Data());
  shouldOfferVideo = videoOfferLevels > 0;
  if (shouldOfferVideo) SplittestController::Instance().ChangeStatus<LevelUpRewTest>("start");
}

std::string BuildingPopup::VideoOfferLevelsString() const {
  return engine::Format(videoOfferLevels < 2 ? T::_("Misc/+1 Level") : T::_("Misc/+N Levels"),
                        videoOfferLevels);
}

void BuildingPopup::VideoUpgrade() {
  if (!shouldOfferVideo) {
    Logger::Error<BuildingPopup>("Uhm, do you really mean to do that ???");
    return;
  }
  // Counted before the check, so attempts that end in the alert are included.
  Analytics::OnVideoAttempt(Mediation::RewardType::LevelUpRew);
  if (!Mediation::IsRewardedAvailable()) {
    Mediation::ShowNoAdsAlert();
    return;
  }
  Mediation::ShowRewardedVideo(Mediation::RewardType::LevelUpRew, [self = engine::Handle(this)] {
    // The callback may run after the popup is gone.
    if (!self) return;
    self->DoUpgrade(self->videoOfferLevels, true);
    SplittestController::Instance().ChangeStatus<LevelUpRewTest>("view");
  });
}

void BuildingPopup::ShowNextMilestone(engine::Text& text) const {
  // The text is empty once no milestone is left.
  Wording::Set(text, [next = Data().NextMicroBoost()] { return next ? next->Description() : std::string(); });
}

void BuildingPopup::ResetMilestone() {
  loopTime = 0;
  for (engine::Text* text : microDes) {
    // Running tweens are stopped first; they would otherwise go on moving and fading the texts
    // placed here.
    engine::Tween::Kill(text);
    text->SetAlpha(1);
    FrameOf(*text).SetAnchoredPosition(BelowView);
  }
  FrameOf(MilestoneText(0)).SetAnchoredPosition({0, 0});
  ShowNextMilestone(MilestoneText(0));
}

void BuildingPopup::SlideMilestone() {
  // Holding the button can pass several milestones within one slide.
  for (engine::Text* text : microDes) engine::Tween::Complete(text);

  // With `loopTime` at 0, `MilestoneText(0)` rises to (0, 100) and fades out, while
  // `MilestoneText(1)` comes up from (0, -100) to the middle. `loopTime` is then 1, ready for the
  // next slide.
  engine::Text& leaving = MilestoneText(loopTime);
  engine::Tween(leaving)
      .Slide(FrameOf(leaving), AboveView, SlideDuration)
      .With()
      .Fade(leaving, 0, SlideDuration)
      .Eased(engine::Ease::Linear);

  engine::Text& coming = MilestoneText(++loopTime);
  ShowNextMilestone(coming);
  // This text may have been faded out when it last left, so it is made opaque again.
  coming.SetAlpha(1);
  FrameOf(coming).SetAnchoredPosition(BelowView);
  engine::Tween(coming).Slide(FrameOf(coming), {0, 0}, SlideDuration);
}
