/*
 * Opens and closes a panel of statistics, keeps track of news for the player and works out some of
 * the figures. Each line holds its own mark, while `changed` tells listeners of `onChanged` that
 * there is news in a closed panel. OnCreate collects the lines and hides the content, and OnStart
 * then clears the marks left by the first binding. SetChanged is the common path for news: it
 * refreshes and blinks an open panel, or raises the flag of a closed one.
 */
#include "ui/statistics/SummaryPanel.h"

#include "core/launch/SessionSettings.h"
#include "core/localisation/T.h"
#include "economy/cities/Cities.h"
#include "economy/formulas/ParameterComponents.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Group.h"
#include "ui/statistics/SummaryEntry.h"

namespace {

// Shared by the scaling and the fading, both ways, so that the two end together.
constexpr float FadeDuration = 0.3f;

}  // namespace

void SummaryPanel::Register(engine::Registry& types) {
  using Self = SummaryPanel;
  types.Class<Self, engine::Component, IEscapeResponder>("SummaryPanel")
      .Requires<engine::Group>()
      .Field("raycastBlocker", &Self::raycastBlocker)
      .Field("content", &Self::content)
      .Field("powerUp", &Self::powerUp)
      .Field("speedUp", &Self::speedUp)
      .Field("topHouse", &Self::topHouse)
      .Field("offlineMultiplier", &Self::offlineMultiplier)
      .Field("blinkDuration", &Self::blinkDuration)
      .Field("prestigeEntries", &Self::prestigeEntries)
      .Field("onChanged", &Self::onChanged)
      .Field("OfflineMaxDuration", &Self::offlineMaxDuration)
      .With(InjectParameterAttribute{Names::OfflineMaxDuration})
      .Field("TimeTravelDurationFinal", &Self::timeTravelDurationFinal)
      .With(InjectParameterAttribute{Names::TimeTravelDurationFinal})
      .Field("VideoGold", &Self::videoGold)
      .Field("VideoSpeed", &Self::videoSpeed)
      .Field("VideoPower", &Self::videoPower)
      .Field("TotalIncome", &Self::totalIncome)
      .Field("IncomeMultiplierByCells", &Self::incomeMultiplierByCells)
      .Field("IncomeMultiplierByBoosters", &Self::incomeMultiplierByBoosters)
      .Field("IncomeMultiplierByAds", &Self::incomeMultiplierByAds)
      .Field("PowerMultiplierByCells", &Self::powerMultiplierByCells)
      .Field("PowerMultiplierByBoosters", &Self::powerMultiplierByBoosters)
      .Field("PowerMultiplierByAds", &Self::powerMultiplierByAds)
      .Field("GoldMultiplier", &Self::goldMultiplier)
      .Property("Shown", &Self::Shown)
      .Property("Changed", &Self::Changed)
      .Property("TotalIncomeMultiplier", &Self::TotalIncomeMultiplier)
      .Property("TotalPowerMultiplier", &Self::TotalPowerMultiplier)
      .Property("OfflineTimeLimit", &Self::OfflineTimeLimit)
      .Property("OfflineTimeLimitString", &Self::OfflineTimeLimitString)
      .Property("OfflineMultiplier", &Self::OfflineMultiplier)
      .Property("PowerAdRewardMultiplier", &Self::PowerAdRewardMultiplier)
      .Property("PowerAdRewardDurationString", &Self::PowerAdRewardDurationString)
      .Property("SpeedAdRewardMultiplier", &Self::SpeedAdRewardMultiplier)
      .Property("SpeedAdRewardDurationString", &Self::SpeedAdRewardDurationString)
      .Property("TimeTravelDurationString", &Self::TimeTravelDurationString)
      .Property("TopBuildingIncome", &Self::TopBuildingIncome)
      .Property("TopBuildingString", &Self::TopBuildingString)
      .Method("Hide", &Self::Hide)
      .Method("OnChanged", &Self::OnChanged)
      .Method("OnPrestigePlus", &Self::OnPrestigePlus)
      .Method("OnParameterChanged", &Self::OnParameterChanged);
}

void SummaryPanel::OnCreate() {
  // Collected once, so lines added under the panel later are not reset, blinked or cleared.
  for (SummaryEntry* entry : Owner().GetAllInChildren<SummaryEntry>(engine::Search::All)) {
    entries.emplace_back(entry);
  }
  Cities::Current().Parameters().Inject(*this);
  raycastBlocker->SetActive(false);
  content->SetActive(false);
  // Kept for OnStart, which can act on it only after the first reports have been discarded.
  justPrestiged = SessionSettings::JustPrestiged;
}

// The listeners have each reported once by now, on being enabled, which is no news to the player.
void SummaryPanel::OnStart() {
  // Binding can mark lines as changed, so it comes before the marks are discarded. The changes of
  // a prestige come last, or they would be discarded with the rest.
  BindParameters();
  DiscardChanges();
  SetChanged(false);
  if (justPrestiged) PrestigeChanges();
}

void SummaryPanel::Show() {
  // Stops a closing that is still under way; its completion would otherwise switch the content off
  // under the reopened panel.
  engine::Tween::Kill(this);
  raycastBlocker->SetActive(true);
  content->SetActive(true);
  SetChanged(false);
  for (SummaryEntry* entry : entries) entry->Reset();
  // The layout is rebuilt once the content is active and before it is shrunk to nothing.
  content->Get<engine::Frame>()->Rebuild();

  auto& group = *Owner().Get<engine::Group>();
  // The start values are set outright, so a panel reopened halfway through closing grows from
  // nothing again.
  group.SetAlpha(0);
  content->SetLocalScale(engine::Vec3(0));
  // A line still marked when the opening is complete blinks then, at full size.
  engine::Tween(this)
      .Of(*content)
      .Scale(1, FadeDuration)
      .With()
      .Fade(group, 1, FadeDuration)
      .OnComplete([this] { AnimateAllIfChanged(); });
}

void SummaryPanel::Hide() {
  // Stops an unfinished opening together with its completion, so no blinking starts on a panel
  // that is going away. The new tween carries on from the scale and alpha reached so far.
  engine::Tween::Kill(this);
  auto& group = *Owner().Get<engine::Group>();
  engine::Tween(this)
      .Of(*content)
      .Scale(0, FadeDuration)
      .With()
      .Fade(group, 0, FadeDuration)
      .OnComplete([this] {
        // Switched off only at the end, as the content has to stay active to be seen shrinking.
        content->SetActive(false);
        raycastBlocker->SetActive(false);
      });
}

bool SummaryPanel::HandleEscape() {
  // The result tells the caller whether the panel used the key; a closed panel leaves it to
  // others.
  if (!Shown()) return false;
  Hide();
  return true;
}

void SummaryPanel::SetChanged(bool value) {
  // News counts as unseen only while the panel is closed. SetChanged(true) on an open panel thus
  // stores and raises false, but refreshes the values and blinks the marked lines at once.
  changed = value && !Shown();
  if (Shown()) {
    RaiseChanged();
    AnimateAllIfChanged();
  }
  // Raised on every call, even when the flag keeps its value.
  onChanged.Raise(changed);
}

void SummaryPanel::PrestigeChanges() {
  // The lines are marked first, because SetChanged blinks the marked ones at once if the panel is
  // open. Each mark also passes up to the line's parents.
  for (SummaryEntry* entry : prestigeEntries) entry->OnChanged();
  SetChanged(true);
}

void SummaryPanel::AnimateAllIfChanged() {
  for (SummaryEntry* entry : entries) entry->AnimateIfChanged(blinkDuration);
}

void SummaryPanel::AnimateAll() {
  // Blinks every line whether marked or not, and leaves the marks as they are.
  for (SummaryEntry* entry : entries) entry->Animate(blinkDuration);
}

void SummaryPanel::DiscardChanges() {
  for (SummaryEntry* entry : entries) entry->DiscardChange();
}

void SummaryPanel::BindAll() {
  // Goes further than OnStart, which binds the parameters alone: the data binders follow, with no
  // test of whether they are enabled.
  BindParameters();
  for (DataBinder* binder : Owner().GetAllInChildren<DataBinder>(engine::Search::All)) binder->Bind();
}

void SummaryPanel::BindParameters() {
  for (ParameterBinder* binder : Owner().GetAllInChildren<ParameterBinder>(engine::Search::All)) {
    if (binder->IsEnabled()) binder->Bind();
  }
}

SecuredDouble SummaryPanel::TotalPowerMultiplier() const {
  const Parameters& parameters = Cities::Current().Parameters();
  // Bonuses that add up are multiplied by those that compound: a sum of 3 and a product of 2 give
  // 6.
  return parameters.PowerMultiplierSum->Value() * parameters.PowerMultiplierProduct->Value();
}

std::string SummaryPanel::OfflineTimeLimitString() const {
  // The translated text holds the {0}, so each language decides where the number stands.
  return engine::Format(T::_("Time/{0}Hours"), OfflineTimeLimitHours());
}

std::string SummaryPanel::MinutesString(int minutes) {
  return engine::Format(T::_("Time/{0}minutes"), minutes);
}

SecuredDouble SummaryPanel::TopBuildingIncomeNoMultiplier() const {
  // The cast gives null when there is no parameter or it is of another kind, and the income is
  // then a default SecuredDouble.
  const auto* top = dynamic_cast<TopHouseEvaluator*>(topHouse.Parameter());
  return top ? top->Value() : SecuredDouble();
}

BuildingData* SummaryPanel::TopBuilding() const {
  const auto* top = dynamic_cast<TopHouseEvaluator*>(topHouse.Parameter());
  // Null also when the evaluator has no current house, so callers have to test the result.
  return top && top->Current() ? top->Current()->UserData().Get<BuildingData>() : nullptr;
}

std::string SummaryPanel::TopBuildingString() const {
  const std::string label = T::_("Statistics/Top Building");
  // With a top building of short name Mill, an English label might read "Top Building (Mill)";
  // with none, the label stands alone, without empty brackets.
  return TopBuilding() ? engine::Format("{0} ({1})", label, TopBuilding()->ShortName()) : label;
}
