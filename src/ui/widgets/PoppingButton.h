#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

// How things of the head-up display come and go: by growing from nothing and shrinking to it.
void PopIn(engine::SceneObject& object, std::function<void()> onComplete);
/// Leaves the object active: `onComplete` switches it off.
void PopOut(engine::SceneObject& object, std::function<void()> onComplete);
void PutAway(engine::SceneObject& object);

/// Makes a component a button that pops in and out, and takes taps only while it stands still.
class PoppingButton {
public:
  virtual ~PoppingButton() = default;

  void Hide();
  void HideImmediately();

  /// Until it has shrunk away.
  bool Showing() const { return showing; }
  bool Clickable() const { return clickable; }

protected:
  void Appear();

  bool clickable = false;

private:
  engine::SceneObject& Body();

  bool showing = false;
};
