#pragma once

#include <cstdint>

#include "core/events/EventNumber.h"
#include "core/input/IEscapeResponder.h"
#include "engine/scene/Component.h"
#include "monetisation/promotion/CPSettings.h"

namespace engine {
class Frame;
}

class CPGameView;

/// Every second day, shows the banner of a game that has not had one yet.
class CPController final : public engine::Component, public IEscapeResponder {
public:
  /// The badge that points to the list of games.
  static inline EventNumber<bool> ShouldNotify;

  static void Register(engine::Registry& types);

  /// The remote switch.
  static bool Enabled();
  static void SetEnabled(bool value);
  /// The first read fixes it.
  static std::int64_t FirstDay();
  static std::int64_t Today();
  /// The first day is 1.
  static int Days() { return static_cast<int>(Today() - FirstDay()) + 1; }
  static bool TodayPromoted();
  static void SetTodayPromoted(bool value);
  /// None when no banner is due.
  static const CPSettings::Game* TodayPromotion();

  void TryPromote();
  /// `index` is how many games came before it.
  void Show(const CPSettings::Game& game, int index);
  void ShowAny();
  void Close();
  void Install();
  void OpenDeveloperPage() const;
  /// -1 is the left edge, 1 the right.
  void AlignIcon(int side);

  /// The banner has fully faded in.
  bool Showing() const { return showing; }
  /// The banner keeps the key, and stays.
  bool HandleEscape() override { return showing; }

private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  CPGameView& View() const;
  void SetVisible(bool visible) const;

  engine::Handle<engine::Frame> icon;
  bool showing = false;
};
