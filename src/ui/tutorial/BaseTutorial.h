#pragma once

#include <string>

#include "core/events/EventDispatcher.h"
#include "engine/scene/Component.h"

/// One step of the tutorial. It waits, is shown, and is then done for good on this device.
class BaseTutorial : public engine::Component {
public:
  static void Register(engine::Registry& types);

  const std::string& Name() const { return name; }
  bool Shown() const { return shown; }
  bool IsDone() const;

  /// Whether its moment has come.
  virtual bool Available() const { return !shown && !IsDone(); }
  /// Whether the player is past it already.
  virtual bool CanPass() const { return false; }
  /// Starts watching the game.
  virtual void Wakeup() { Hide(); }
  virtual void Show();
  virtual void Hide();
  /// Also called on a step that is done, which lets it give back what the tutorial has locked.
  virtual void Done();

protected:
  /// In the current city.
  static bool Prestiged();
  /// Most steps wait until the first ones have given the interface back.
  bool AvailableWhenUnlocked() const;

  /// Listens until the step is disabled, and hears only while the step's object is switched on. A scene that
  /// is emptied, as when the game closes, is switched off whole before any of its components is told, so the
  /// closing events that its screens send on their way out end no step.
  /// The handler is wrapped, so the bus no longer knows its method: one added twice is not refused, and only
  /// RemoveListeners can take it off again. No step needs either today.
  void On(Pellum::EventType event, auto handler) {
    EventDispatcher::Instance().AddListener(
        event, this,
        [this, heard = EventDispatcher::Handler(this, std::move(handler))](Pellum::EventType type,
                                                                           const engine::Value& argument) {
          if (Owner().IsActive()) heard(type, argument);
        });
  }
  /// Listens only while the step is shown.
  void WhileShownOn(Pellum::EventType event, std::function<void()> handler);

  // The sequencer calls Show every frame until the step appears; these count from the first call.
  void ShowAfter(float seconds);
  void DoneAfter(float seconds);

private:
  void OnDisable() override { EventDispatcher::Instance().RemoveListeners(this); }

  engine::Handle<engine::SceneObject> content;
  int index = 0;     ///< Its done flag is stored under this.
  std::string name;  ///< As analytics knows it.
  bool shown = false;
  engine::RoutineHandle showing;
  engine::RoutineHandle finishing;
};
