#pragma once

#include <map>
#include <string>

#include "replay/autoplay/Controls.h"

class AbstractBooster;
class BuildingData;

namespace replay {

/// A sensible player, who follows `advice` with taps and drags alone, watches no video and takes nothing
/// from the shop. It prints a line of progress each minute, and whenever the count of lit buildings changes.
class Player {
public:
  explicit Player(Session& session) : session(session), controls(session) {}

  /// What is in hand when the time is up is finished first.
  void Play(double seconds);

private:
  using Errand = bool (Player::*)();

  void TakeTurn();
  void Report();

  // The errands. Each is false when there was nothing to do, or no way to do it.
  bool Travel();
  bool Prestige();
  bool SpendCells();
  bool BuyBulb();
  bool Unlock();
  bool UpgradeBulbs();
  bool Invest();
  bool Collect();
  bool HurryBulbs();

  bool LevelUp(BuildingData& building, int level);
  bool OpenBoosters(const std::string& tab);
  bool Buy(AbstractBooster& booster);
  /// Whether a screen has been left alone for long enough to be worth another visit, which this counts as.
  bool Due(const std::string& screen, double seconds);

  Session& session;
  Controls controls;
  std::map<std::string, double> visits;
  double lastAffordable = 0;
  double longestWait = 0;
  int reportedLit = -1;
};

}  // namespace replay
