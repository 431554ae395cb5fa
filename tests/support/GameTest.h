#pragma once

#include <string_view>

#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/root/City.h"
#include "economy/cities/Cities.h"
#include "platform/InputEvent.h"
#include "support/EngineTest.h"

/// The whole game, as a new player gets it. Arrange settings and saves first, then `Boot`.
class GameTest : public EngineTest {
protected:
  /// From the launch scene until the city is shown. The tutorial counts as done unless it is asked for.
  void Boot(bool withTutorial = false);
  /// Loads the current city's scene afresh, as the game does after a prestige.
  void Reload();
  /// Leaves for the other city, whatever it costs.
  void Travel();

  static City& TheCity() { return *engine::Handle(City::Current()); }
  /// By its name in the design data, such as "A1".
  static Building& BuildingNamed(std::string_view name);
  /// Unlocks and lights it for nothing. Its first-light bonuses are then still flying.
  static Building& Light(std::string_view name);

  /// The first component of its kind, active or not.
  template <class T>
  T& The() const {
    return *engine::Handle(world.Find<T>(engine::Search::All));
  }
  /// The first object whose path ends so.
  engine::SceneObject& Named(std::string_view path) const { return *engine::Handle(world.FindObject(path)); }

  // Real input, through the hit tests. Pixels count from the bottom left.
  void Tap(engine::Vec2 at);
  /// The middle of a widget, or of the collider on or below an object of the city.
  void Tap(std::string_view path);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Back();
  /// Minimises the game for that long.
  void Away(double seconds);

private:
  void Point(platform::InputEvent::Kind kind, engine::Vec2 at);
};
