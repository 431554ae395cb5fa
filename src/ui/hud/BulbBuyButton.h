#pragma once

#include "engine/routines/Routine.h"
#include "ui/upgrades/UpgradeButton.h"

namespace engine {
class Image;
}
class BulbFactory;
class IParameter;

/// Sends a bulb into the streets whenever the factory has made one. At Halloween it also keeps a scary bulb
/// on its way.
class BulbBuyButton : public UpgradeButton {
public:
  static void Register(engine::Registry& types);

  void OnClicked() override;
  std::string Cost() override;
  bool Enabled() override;

  /// The production bar's fill. An empty bar is not at 0: the bulb's picture covers its start.
  float Progress() const { return progressValue; }
  bool EnableX2Power() const;
  bool EnableX2Speed() const;
  /// Seconds, drawn afresh each time.
  float ScaryBulbFreq() const;
  ::BulbFactory& BulbFactory() const;

  void OnEventStateChanged();

private:
  static constexpr float EmptyBar = 0.29f;

  void OnStart() override;
  engine::Routine Produce();
  engine::Routine SendScaryBulbs();

  engine::Handle<engine::Image> progress;
  engine::Handle<IParameter> bulbFrequencyFinal;  ///< Seconds for each bulb.
  float progressValue = EmptyBar;
  float elapsed = 0;
  bool started = false;  ///< The season may speak up earlier, before the city has its factory.
  engine::RoutineHandle spawnScaryBulbRoutine;
};
