/*
 * Gives the steps of the tutorial their common behaviour: shown mirrors the content object, while
 * the done flag lives in Settings. Done marks, reports and hides a step once, and later calls
 * return early.
 */
#include "ui/tutorial/BaseTutorial.h"

#include "analytics/hub/Analytics.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "core/storage/CityDataStorage.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

void BaseTutorial::Register(engine::Registry& types) {
  types.Class<BaseTutorial, engine::Component>("BaseTutorial")
      .Field("content", &BaseTutorial::content)
      .Field("index", &BaseTutorial::index)
      .Field("name", &BaseTutorial::name)
      .Property("Shown", &BaseTutorial::Shown)
      .Property("IsDone", &BaseTutorial::IsDone);
}

bool BaseTutorial::IsDone() const { return Pellum::Settings::GetTutorial(index); }

void BaseTutorial::Show() {
  // A delayed show can come due after the step is done, and must not bring it back.
  if (IsDone()) return;
  shown = true;
  content->SetActive(true);
}

void BaseTutorial::Hide() {
  shown = false;
  content->SetActive(false);
}

void BaseTutorial::Done() {
  if (IsDone()) return;
  Pellum::Settings::SetTutorial(index, true);
  Analytics::OnTutorial(index + 1, name);
  Hide();
}

bool BaseTutorial::Prestiged() { return Cities::Current().DataStorage().PrestigeCount() > 0; }

bool BaseTutorial::AvailableWhenUnlocked() const {
  return BaseTutorial::Available() && !Pellum::Settings::LockUI();
}

void BaseTutorial::WhileShownOn(Pellum::EventType event, std::function<void()> handler) {
  On(event, [this, handler = std::move(handler)] {
    if (shown) handler();
  });
}

void BaseTutorial::ShowAfter(float seconds) {
  // The handle lets repeated calls through without starting another delay. BaseTutorial::Show is
  // named outright because a virtual call would land in the override, which only calls ShowAfter
  // again.
  if (!showing) showing = Extensions::Delay(*this, seconds, [this] { BaseTutorial::Show(); });
}

void BaseTutorial::DoneAfter(float seconds) {
  if (!finishing) finishing = Extensions::Delay(*this, seconds, [this] { Done(); });
}
