#pragma once

#include <vector>

#include "core/wiring/Singleton.h"

class BaseTutorial;

/// Runs the tutorial's steps in order, and removes itself when all are done.
class TutorialManager : public Singleton<TutorialManager> {
public:
  static void Register(engine::Registry& types);

  /// Locks the interface and the camera; the first steps give them back, at once if they are done.
  void Active();
  void DoneTutorial();
  void LogAllStepNames() const;

private:
  engine::Routine Run();
  BaseTutorial* FirstUnfinished() const;

  std::vector<engine::Handle<BaseTutorial>> tutorials;
  engine::Handle<BaseTutorial> highPriorityTut;  ///< May interrupt any other.
  engine::Handle<BaseTutorial> current;
};
