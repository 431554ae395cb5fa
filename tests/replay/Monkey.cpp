/*
 * Feeds a session random input and checks the game after each one. `Play` loops over `Act`, which
 * rolls once to choose between an absence, a clock jump, the back key, a tap or a drag, and notes
 * the choice in `doing` so that a failure can name it. The draws here come from one generator, so
 * their order is part of what a seed reproduces.
 */
#include "replay/Monkey.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "replay/Session.h"

namespace replay {
namespace {

// Three days, the upper end of `AnySpan`. As that raises this number to a random fraction, 0 gives
// one second and 0.5 gives its square root, about 509 seconds.
constexpr double LongestSpan = 3 * 24 * 3600;

void CheckBalance(std::string_view name, double amount) {
  if (!std::isfinite(amount) || amount < 0) throw std::runtime_error(fmt::format("{} is {}", name, amount));
}

void CheckBalances() {
  CheckBalance("the diamond balance", Pellum::Settings::Diamond().ToDouble());
  CheckBalance("the ticket balance", Pellum::Settings::Ticket().ToDouble());
  CheckBalance("the candy balance", Pellum::Settings::Candies().ToDouble());
  // Gold and cells belong to a city, so they are read only once the cities are ready.
  if (!Cities::Ready()) return;
  CheckBalance("the gold balance", Cities::Current().Gold().ToDouble());
  CheckBalance("the cell balance", Cities::Current().Cell().ToDouble());
}

bool AskedToQuit() {
  const engine::SceneObject* popup = engine::World::Instance().FindObject("QuitGamePopup");
  return popup && popup->IsActive();
}

}  // namespace

Monkey::Monkey(Session& session)
    : session(session), hand(session), random(platform::Current().random->Next()) {}

void Monkey::Play(int inputs) {
  for (int input = 1; input <= inputs; ++input) {
    try {
      Act();
      // Most inputs land in the middle of what the last one set off.
      if (random.Range(0, 4) == 0) session.Wait(random.Range(0.0f, 1.5f));
      CheckBalances();
      if (engine::World::Instance().QuitRequested()) throw std::runtime_error("the game quit");
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("input {}, {}: {}", input, doing, error.what()));
    }
  }
}

void Monkey::Act() {
  const int roll = random.Range(0, 100);
  if (roll < 2) {
    const double seconds = AnySpan();
    doing = fmt::format("away {:.0f}", seconds);
    session.Away(seconds);
  } else if (roll < 4) {
    // A roll of 2 moves the wall clock forwards, a roll of 3 backwards.
    const double seconds = roll == 2 ? AnySpan() : -AnySpan();
    doing = fmt::format("clock {:.0f}", seconds);
    session.ShiftWallClock(seconds);
    session.Step();
  } else if (roll < 10 || (AskedToQuit() && roll < 50)) {
    // While the quit popup is open, rolls from 4 to 49 press back and those from 50 up tap a
    // target. Taps and drags on arbitrary pixels are then ruled out, as they could hit the button
    // that leaves.
    doing = "back";
    hand.Press(platform::Key::Back);
  } else if (roll < 70 || AskedToQuit()) {
    TapTarget();
  } else if (roll < 85) {
    doing = "a tap anywhere";
    hand.Tap(AnyPixel());
  } else {
    doing = "a drag";
    const engine::Vec2 from = AnyPixel();
    hand.Drag(from, AnyPixel());
  }
}

void Monkey::TapTarget() {
  // Hit-testing every candidate would cost most of the run; the first reachable one in a random order is
  // as fair a pick among the targets.
  std::vector<engine::SceneObject*> candidates = Candidates();
  // A Fisher-Yates shuffle: each pass swaps a random one of the first `left` entries into the last
  // of those places.
  for (std::size_t left = candidates.size(); left > 1; --left) {
    std::swap(candidates[left - 1], candidates[random.Range(0, static_cast<int>(left))]);
  }
  for (engine::SceneObject* candidate : candidates) {
    std::string path = candidate->Path();
    // `Play` counts a request to quit as a failure, so the button that leaves is passed over.
    if (path.find("QuitGamePopup") != path.npos && path.ends_with("/Leave")) continue;
    if (const auto point = Locate(*candidate)) {
      doing = "tap " + path;
      return hand.Tap(*point, random.Range(0, 10) == 0 ? 1 : 0);
    }
  }
  doing = "nothing to tap";
  session.Step();
}

engine::Vec2 Monkey::AnyPixel() {
  const auto& screen = platform::Current().screen;
  return {random.Range(0, screen.width), random.Range(0, screen.height)};
}

/// Seconds are as likely as minutes, and minutes as hours.
double Monkey::AnySpan() { return std::pow(LongestSpan, random.Fraction()); }

}  // namespace replay
