#pragma once

#include <memory>

#include "core/wiring/MasterTool.h"
#include "economy/offers/QuickableUpgrades.h"
#include "engine/scene/Component.h"

class VideoQuickUpgrade;

/// Now and then offers one upgrade for a video, in a bubble over its building. It sits beside the `City`.
class VideoQuickUpgradeController : public engine::Component, public MasterTool::IToolable {
public:
  using Offer = std::shared_ptr<IQuickableUpgrade>;

  static void Register(engine::Registry& types);

  int Order() const override { return 2; }
  std::string Label() const override { return "Quick Upgrade"; }

  /// Seconds until the next search, drawn anew on every read.
  float Frequency() const;
  /// Shows an offer if there is one, and a video to go with it; else it waits and tries again.
  void Find();
  /// The dearer of the best booster and the best level-up within that range of gold, or none.
  virtual Offer FindQuickable(SecuredDouble moneyMin, SecuredDouble moneyMax) const;
  void Show(const Offer& offer);

protected:
  virtual void OnQuickUpgradeFinished(bool shown);

private:
  void OnStart() override { FindLater(); }
  void FindLater();

  // An offer's worth, in seconds of automatic income
  SecuredDouble periodMin = 150;
  SecuredDouble periodMax = 330;
  float frequencyMin = 30;
  float frequencyMax = 200;
  engine::Handle<VideoQuickUpgrade> prefab;
  engine::Handle<VideoQuickUpgrade> bubble;
  engine::RoutineHandle search;
};

/// Offers a building's unlock, once a day, to new players. Nothing starts its search.
class VideoQuickUnlockController final : public VideoQuickUpgradeController {
public:
  Offer FindQuickable(SecuredDouble moneyMin, SecuredDouble moneyMax) const override;

private:
  void OnStart() override {}
  void OnQuickUpgradeFinished(bool shown) override;
};
