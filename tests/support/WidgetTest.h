/*
 * Lets a test put up widgets from YAML, find them by path, and tap them in pixels. Show comes
 * first, because lookups start from the canvas it spawned last. Each event sent is followed by a
 * frame, so its effects can be checked at once.
 */
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "engine/scene/Input.h"
#include "engine/widgets/Frame.h"
#include "support/EngineTest.h"

/// A canvas on the screen, and a finger.
class WidgetTest : public EngineTest {
protected:
  using Kind = platform::InputEvent::Kind;

  /// `children` is the inside of a YAML list.
  void Show(const std::string& children) {
    canvas = &Spawn("{name: Canvas, Canvas: {}, children: [" + children + "]}");
    // Runs one frame before a test asks for a rectangle or sends a tap.
    Step();
  }

  engine::SceneObject& Named(std::string_view path) { return *engine::Handle(canvas->Find(path)); }
  template <class T>
  T& The(std::string_view path) {
    return *engine::Handle(Named(path).Get<T>());
  }
  /// Left, bottom, right and top, in pixels.
  std::array<float, 4> Edges(std::string_view path) {
    const engine::Rect rect = The<engine::Frame>(path).ScreenRect();
    // Rounded to whole pixels, so that tests can compare the edges exactly despite float error.
    return {std::round(rect.min.x), std::round(rect.min.y), std::round(rect.max.x), std::round(rect.max.y)};
  }

  void Send(platform::InputEvent event) {
    engine::Input::Push(std::move(event));
    Step();
  }
  void Point(Kind kind, engine::Vec2 at) { Send({.kind = kind, .x = at.x, .y = at.y}); }
  void Tap(engine::Vec2 at) {
    Point(Kind::PointerDown, at);
    Point(Kind::PointerUp, at);
  }
  void Tap(std::string_view path) { Tap(The<engine::Frame>(path).ScreenRect().Center()); }

  engine::Handle<engine::SceneObject> canvas;
};
