#pragma once

#include <string>
#include <string_view>

#include "core/binding/IDataProvider.h"
#include "economy/seasons/EventManager.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace Pellum::Events {

/// Offers a season to the bindings of a screen.
template <class Season>
class EventViewBase : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types, std::string_view name);

  Filters BindingFilters() const override { return {"info", "progress"}; }
  void TriggerChanged(int mask) { RaiseFlags(mask); }

  /// None until the view has been enabled.
  Season* Event() const { return event; }
  /// Whether the season is on, or still to come.
  bool Enabled() const;
  virtual bool ShouldNotify() const { return event && event->Activated() && !event->DidNotify(); }
  void DoNotify() { event->Notify(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnStateChanged(AbstractEvent& season, AbstractEvent::State from, AbstractEvent::State to);

  EventSelector eventSelector;
  engine::Callbacks<> onActivated;
  engine::Callbacks<> onExpired;
  engine::Handle<Season> event;
};

extern template class EventViewBase<AbstractEvent>;
extern template class EventViewBase<ChristmasEvent>;

/// The view of either season.
class EventView final : public EventViewBase<AbstractEvent> {
public:
  static void Register(engine::Registry& types);
};

/// The view of Christmas, with the way to the next present.
class ChristmasEventView final : public EventViewBase<ChristmasEvent> {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "reward_timer"}; }
  bool ShouldNotify() const override { return EventViewBase::ShouldNotify() || HasPendingPresent(); }
  void ShowPopup();

  bool TrueNoAds() const { return Event() && Event()->TrueNoAds(); }
  bool HasPendingPresent() const { return Event() && Event()->HasPendingPresent(); }
  bool ShowTimerCounter() const { return !HasPendingPresent() && TrueNoAds(); }
  bool ShowVideoCounter() const { return !HasPendingPresent() && !TrueNoAds(); }
  double TimeToNextReward() const;
  /// "3/5"
  std::string VideoCountString() const;
  std::string WaitingDescription() const { return TrueNoAds() ? TimerDescription : VideoCountDescription; }

  std::string TimerDescription = "New Present In";
  std::string VideoCountDescription = "Each 5 ads will give you a present";

private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pellum::Events

/// Opens the Christmas popup when a scene starts during the season.
class ChristmasPresentTrigger final : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnStart() override;

  engine::Handle<Pellum::Events::ChristmasEventView> view;
};
