/*
 * Runs the tutorial one step at a time. Active locks the interface and the camera, settles the
 * steps that are already past and wakes the others; Run then shows each in list order, lets one
 * urgent step cut in, and destroys the manager's object when none is left.
 */
#include "ui/tutorial/TutorialManager.h"

#include "core/profile/Settings.h"
#include "engine/reflection/Registry.h"
#include "platform/Log.h"
#include "ui/tutorial/BaseTutorial.h"

namespace {

/// How long a step on screen may stay once a more urgent one is waiting.
constexpr float GraceSeconds = 4;

}  // namespace

void TutorialManager::Register(engine::Registry& types) {
  types.Class<TutorialManager, engine::Component>("TutorialManager")
      .Field("tutorials", &TutorialManager::tutorials)
      .Field("highPriorityTut", &TutorialManager::highPriorityTut)
      .Property("Current", [](const TutorialManager& manager) { return manager.current; })
      .Method("DoneTutorial", &TutorialManager::DoneTutorial)
      .Method("LogAllStepNames", &TutorialManager::LogAllStepNames);
}

void TutorialManager::Active() {
  // The locks must come before the loop, in which finished steps lift them again through Done.
  Pellum::Settings::SetLockUI(true);
  Pellum::Settings::SetLockCamera(true);
  for (BaseTutorial* step : tutorials) {
    // Needed even before Done, which returns without hiding when a step is already done.
    step->Hide();
    step->IsDone() || step->CanPass() ? step->Done() : step->Wakeup();
  }
  StartRoutine(Run());
}

engine::Routine TutorialManager::Run() {
  while (current || (current = FirstUnfinished())) {
    if (current->Available()) current->Show();
    // The urgent step must be assigned, as it is used unchecked.
    if (current != highPriorityTut && highPriorityTut->Available()) {
      if (current->Shown()) {
        // The step may finish by itself during the wait, and Done then does not report it twice.
        co_await engine::Seconds(GraceSeconds);
        current->Done();
      }
      // A step that was not yet on screen is not marked done, so FirstUnfinished finds it again
      // later.
      current = highPriorityTut;
    }
    if (current->IsDone()) current = nullptr;
    co_await engine::NextFrame();
  }
  platform::log::Info("<color=green>[ALL TUTORIAL COMPLETED]</color>");
  Owner().Destroy();
}

BaseTutorial* TutorialManager::FirstUnfinished() const {
  const auto found =
      std::ranges::find_if(tutorials, [](const BaseTutorial* step) { return !step->IsDone(); });
  return found == tutorials.end() ? nullptr : found->Get();
}

void TutorialManager::DoneTutorial() {
  // Finished steps are included, so their locks are lifted too.
  for (BaseTutorial* step : tutorials) step->Done();
}

void TutorialManager::LogAllStepNames() const {
  std::string names;
  for (const BaseTutorial* step : Owner().GetAllInChildren<BaseTutorial>(engine::Search::All)) {
    names += (names.empty() ? "" : "\n") + step->Name();
  }
  platform::log::Info(names);
}
