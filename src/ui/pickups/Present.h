#pragma once

#include "ui/pickups/WanderingBox.h"

/// The gift box, which brings some minutes of income to the newest block a few times a day.
class Present final : public WanderingBox {
public:
  static constexpr int PresentPerDay = 3;
  static constexpr int RequireBuildingUnlocked = 3;
  // In seconds
  static constexpr float Duration = 60;
  static constexpr float Interval = 120;
  static constexpr float BonusTimeTravelMin = 270;
  static constexpr float BonusTimeTravelMax = 330;

  static void Register(engine::Registry& types);

  /// How often it has come today.
  static int VideoToday();
  static void SetVideoToday(int count);
  /// Whether the player has come far enough, in the first city.
  static bool Activated();

  /// Leaves, and waits for its next visit.
  void Setup();
  void WaitForNextReset(double seconds);
  void Cooldown() { StartRoutine(ShowWhenDue()); }
  void Show() override;
  void OnTapped() override;

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBuildingUnlocked();
  void OnLanded() override;
  engine::Routine ShowWhenDue();
  void Leave();
};
