/*
 * Connects the seasonal events to the bindings of a screen. On enable a view finds its event
 * through the selector and subscribes; signals from the event then become refreshes of info,
 * progress or reward_timer until disable unsubscribes. The shared part is a template over the
 * season's type, and the Christmas view adds the present and its counters. A separate trigger
 * opens the Christmas popup shortly after a scene starts.
 */
#include "economy/seasons/EventViews.h"

#include <algorithm>

#include "core/logging/Logger.h"
#include "core/scheduling/Extensions.h"
#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"
#include "ui/seasons/ChristmasPopup.h"

namespace Pellum::Events {

using State = AbstractEvent::State;

// Each instantiation is a type of its own, so the derived views pass a different name for their
// base and register it before themselves.
template <class Season>
void EventViewBase<Season>::Register(engine::Registry& types, std::string_view name) {
  types.Class<EventViewBase, engine::Component, DataProvider>(name)
      .Field("eventSelector", &EventViewBase::eventSelector)
      .Field("onActivated", &EventViewBase::onActivated)
      .Field("onExpired", &EventViewBase::onExpired)
      .Property("Event", &EventViewBase::Event)
      .Property("Enabled", &EventViewBase::Enabled)
      .Property("ShouldNotify", &EventViewBase::ShouldNotify)
      .Method("DoNotify", &EventViewBase::DoNotify)
      .Method("TriggerChanged", &EventViewBase::TriggerChanged);
}

template <class Season>
bool EventViewBase<Season>::Enabled() const {
  return event && (event->Activated() || event->CurrentState() == State::Waiting);
}

template <class Season>
void EventViewBase<Season>::OnEnable() {
  // The cast gives null when the selector names the other season, such as Halloween in a Christmas
  // view. The view then has no subscriptions, and Enabled answers false.
  event = dynamic_cast<Season*>(eventSelector.Value());
  if (!event) return Logger::Error(&Owner(), GetType().name, "No event selected");
  event->OnStateChanged.Subscribe(this, &EventViewBase::OnStateChanged);
  event->OnProgressChanged.Subscribe(this, [this] { RaiseChanged("progress"); });
  RaiseChanged("info");
}

template <class Season>
void EventViewBase<Season>::OnDisable() {
  if (!event) return;
  event->OnStateChanged.Unsubscribe(this);
  event->OnProgressChanged.Unsubscribe(this);
}

template <class Season>
void EventViewBase<Season>::OnStateChanged(AbstractEvent& season, State from, State to) {
  // Only an arrival from None or Waiting counts as the start of the season. Any other change to a
  // state besides Expired just refreshes the bindings.
  if ((from == State::None || from == State::Waiting) && season.Activated()) {
    onActivated.Raise();
  } else if (to == State::Expired) {
    onExpired.Raise();
  }
  RaiseChanged("info");
}

// The member definitions are in this source file, so a new Season type needs a line here and an
// extern declaration in the header, or it will not link.
template class EventViewBase<AbstractEvent>;
template class EventViewBase<ChristmasEvent>;

void EventView::Register(engine::Registry& types) {
  EventViewBase::Register(types, "Pellum.Events.EventViewBase");
  types.Class<EventView, EventViewBase>("Pellum.Events.EventView");
}

void ChristmasEventView::Register(engine::Registry& types) {
  using Self = ChristmasEventView;
  EventViewBase::Register(types, "Pellum.Events.ChristmasEventViewBase");
  types.Class<Self, EventViewBase>("Pellum.Events.ChristmasEventView")
      .Field("TimerDescription", &Self::TimerDescription)
      .Field("VideoCountDescription", &Self::VideoCountDescription)
      .Property("TrueNoAds", &Self::TrueNoAds)
      .Property("HasPendingPresent", &Self::HasPendingPresent)
      .Property("ShowTimerCounter", &Self::ShowTimerCounter)
      .Property("ShowVideoCounter", &Self::ShowVideoCounter)
      .Property("TimeToNextReward", &Self::TimeToNextReward)
      .Property("VideoCountString", &Self::VideoCountString)
      .Property("WaitingDescription", &Self::WaitingDescription)
      .Method("ShowPopup", &Self::ShowPopup);
}

void ChristmasEventView::OnEnable() {
  // The base must run first, since it is what sets Event().
  EventViewBase::OnEnable();
  if (!Event()) return;
  // -1 has every bit set, so the whole view refreshes: a present changes the counters, their
  // visibility and ShouldNotify together.
  Event()->PresentChanged.Subscribe(this, [this] { TriggerChanged(-1); });
  Event()->PresentTimerChanged.Subscribe(this, [this] { RaiseChanged("reward_timer"); });
}

void ChristmasEventView::OnDisable() {
  // The base unsubscribes but keeps its event, so Event() can still be used for the two signals
  // below.
  EventViewBase::OnDisable();
  if (!Event()) return;
  Event()->PresentChanged.Unsubscribe(this);
  Event()->PresentTimerChanged.Unsubscribe(this);
}

void ChristmasEventView::ShowPopup() {
  GamePopupController::Instance()->Show<ChristmasPopup>(true, {}, false, true);
}

double ChristmasEventView::TimeToNextReward() const {
  // The event's value drops below zero when the wait is over, so -100 is shown as 0.
  return Event() ? std::max(0.0, Event()->TimeToNextReward()) : 0;
}

std::string ChristmasEventView::VideoCountString() const {
  if (!Event()) return {};
  // Videos beyond the goal are not shown: 7 with a goal of 5 reads "5/5".
  return engine::Format("{0}/{1}", std::min(Event()->VideoCount(), Event()->videoReward),
                        Event()->videoReward);
}

}  // namespace Pellum::Events

void ChristmasPresentTrigger::Register(engine::Registry& types) {
  types.Class<ChristmasPresentTrigger, engine::Component>("ChristmasPresentTrigger")
      .Field("view", &ChristmasPresentTrigger::view);
}

void ChristmasPresentTrigger::OnStart() {
  // Event() is null until the view has been enabled, so both it and the season are tested after
  // the half second, not before.
  Extensions::Delay(*this, 0.5f, [this] {
    if (view->Event() && view->Event()->Activated()) view->ShowPopup();
  });
}
