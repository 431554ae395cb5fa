#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A frame rate that moves a tenth of the way to each new frame's.
class SmoothFrameRate {
public:
  float Sample();

private:
  float deltaTime = 0;
};

/// Shows the frame rate, and its extremes once the game has settled.
class FPS : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }
  void Toggle() { Owner().SetActive(!Owner().ActiveSelf()); }

private:
  void OnUpdate() override;

  engine::Handle<engine::Text> text;
  SmoothFrameRate rate;
  float shownFor = 0;
  float lowest = std::numeric_limits<float>::infinity();
  float highest = 0;
};
