#pragma once

#include "core/input/ITapable.h"
#include "core/wiring/Singleton.h"
#include "engine/math/Math.h"
#include "engine/render/Layers.h"
#include "engine/scene/Event.h"

/// Turns a touch on the city into a drag or a tap. Touches on widgets are left to the widgets.
class InputManager : public Singleton<InputManager> {
public:
  static void Register(engine::Registry& types);

  /// What a tap at this place of the screen would reach, if anything.
  ITapable* TapOnObject(engine::Vec2 screenPosition) const;

  /// A tap that reached no object.
  engine::Event<engine::Vec2> OnTap;
  /// From where the finger was to where it is.
  engine::Event<engine::Vec2, engine::Vec2> OnDrag;

private:
  enum class Gesture { None, Pressed, Dragging };

  void OnUpdate() override;
  void Press(engine::Vec2 position);
  void Move(engine::Vec2 position);
  void Release(engine::Vec2 position);

  engine::Layers raycastLayer;
  float minDragDistance = 30;  ///< Pixels.
  Gesture gesture = Gesture::None;
  engine::Vec2 oldPos{0};
};
