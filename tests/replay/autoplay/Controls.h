#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "replay/Hand.h"

class Popup;

namespace replay {

/// Works the game's screens and its camera with a `Hand`, at a person's pace. Whatever returns false could
/// not be reached.
class Controls {
public:
  explicit Controls(Session& session) : session(session), hand(session) {}

  static Popup* TopPopup();

  void Tap(engine::Vec2 at);
  bool Tap(engine::SceneObject* target);
  /// Taps a button of the head-up display, and lets what it opens settle.
  bool Open(const std::string& target);
  /// For a button of the popup on top.
  bool TapInPopup(const std::string& path);
  void HoldInPopup(const std::string& path, const std::function<bool()>& done);
  /// Drags the city until the target can be tapped.
  bool TapInTown(engine::SceneObject* target);
  void Settle();
  /// Gives the consent that a launch may ask for, switching on what must be on first. False when none is
  /// asked.
  bool Consent();
  /// Takes what is given, turns down what is offered, and puts the statistics away. Throws when a screen
  /// will not go.
  void ClosePopups();

private:
  static std::optional<engine::Vec2> LocateInPopup(const std::string& path);
  void DragTowards(engine::Vec3 place);

  Session& session;
  Hand hand;
};

}  // namespace replay
