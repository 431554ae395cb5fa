#pragma once

#include <string>

#include "ui/power_ups/PowerUpDataProvider.h"

/// The badge of a running power-up, with the time that it has left.
class PowerupShowing final : public PowerUpDataProvider {
public:
  static void Register(engine::Registry& types);

  void OnShow(bool show) { show ? Show() : Hide(); }
  // A request that comes while the badge is popping in or out is followed afterwards.
  void Show();
  void Hide();
  void HideImmediately();

  std::string Remainning() const;

private:
  void OnAnimationEnded();

  bool animating = false;
  bool wanted = false;
};
