/*
 * Plays the game from a test: it loads scenes, steps frames and pushes input events into the
 * engine's queue. Input helpers push one event and then run a frame, so a tap spans two frames and
 * a drag three. Boot has to come first, since the other helpers work on the current city or on
 * objects in the loaded scene.
 */
#include "support/GameTest.h"

#include <stdexcept>

#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/widgets/Frame.h"

using Kind = platform::InputEvent::Kind;

void GameTest::Boot(bool withTutorial) {
  constexpr int tutorialSteps = 16;
  // Steps 0 to 15 are marked done before the launch scene loads, so nothing in that scene sees
  // them open. With the tutorial wanted, the loop ends before its first pass.
  for (int step = 0; !withTutorial && step < tutorialSteps; ++step) Pellum::Settings::SetTutorial(step, true);

  world.LoadScene("Launch");
  // Waits at most 600 frames and stops early on a failed load, whose own text then becomes the
  // exception's message.
  for (int frame = 0; frame < 600 && !City::Current() && !world.LoadFailure(); ++frame) Step();
  if (!City::Current()) throw std::runtime_error(world.LoadFailure().value_or("The city never appeared"));
  Step(2);
}

void GameTest::Reload() {
  world.LoadScene(Cities::Current().sceneName);
  Step(3);
}

void GameTest::Travel() {
  TheCity().ShutDown();
  // As the journey's popup does, which unlocks only a city that is locked.
  if (!Cities::OtherCity().DataStorage().Unlocked()) Cities::OtherCity().Unlock();
  // The old city is shut down while it is still the current one. Reload reads the scene name from
  // Cities::Current(), so the switch has to come before it.
  Cities::Switch();
  Cities::ReloadCurrent();
  Reload();
}

Building& GameTest::BuildingNamed(std::string_view name) {
  for (Building* building : TheCity().Buildings()) {
    if (building->Owner().Name() == name) return *building;
  }
  throw std::invalid_argument("The city has no building " + std::string(name));
}

Building& GameTest::Light(std::string_view name) {
  Building& building = BuildingNamed(name);
  building.DataWrapper().UnlockImmediately();
  building.DataWrapper().LitImmediately();
  return building;
}

void GameTest::Point(Kind kind, engine::Vec2 at) {
  engine::Input::Push({.kind = kind, .x = at.x, .y = at.y});
  Step();
}

void GameTest::Tap(engine::Vec2 at) {
  Point(Kind::PointerDown, at);
  Point(Kind::PointerUp, at);
}

void GameTest::Tap(std::string_view path) {
  const engine::SceneObject& target = Named(path);
  // A widget has its own screen rectangle. Anything else is found by its collider, whose centre in
  // the world goes through the main camera to become a pixel.
  if (auto* frame = target.Get<engine::Frame>()) return Tap(frame->ScreenRect().Center());
  const engine::Handle collider = target.GetInChildren<engine::BoxCollider>();
  Tap(engine::Vec2(engine::Camera::Main()->WorldToScreenPoint(collider->WorldBounds().Center())));
}

void GameTest::Drag(engine::Vec2 from, engine::Vec2 to) {
  Point(Kind::PointerDown, from);
  Point(Kind::PointerMove, to);
  Point(Kind::PointerUp, to);
}

void GameTest::Back() {
  engine::Input::Push({.kind = Kind::Key, .key = platform::Key::Back});
  Step();
}

void GameTest::Away(double seconds) {
  world.SetPaused(true);
  // The clock moves while the world is paused, so the time passes in one jump and not as played
  // frames.
  platform.Time().Advance(seconds);
  world.SetPaused(false);
  Step();
}
