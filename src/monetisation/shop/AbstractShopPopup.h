#pragma once

#include <vector>

#include "core/popups/Popup.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

class AbstractBooster;
class BoostRoyalButton;
class BoostTimeTravelButton;
class RippleButton;

/// What every diamond shop has: the balance, a few free diamonds a day for videos, and boosts to spend them
/// on.
class AbstractShopPopup : public Popup {
public:
  static void Register(engine::Registry& types);

  void WatchVideo();
  void Back() { Dismiss(); }

protected:
  /// Only called while a free video is left and one is loaded.
  virtual void ShowVideo() = 0;

  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;
  /// Comes after the first showing, which must still find yesterday's reset time.
  void OnStart() override;
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnResumed() override { StartDailyReset(); }

  // A video may outlast the shop, so these two take none as well.
  static void UseFreeVideo(AbstractShopPopup* shop);
  static void GrantVideoBonus(AbstractShopPopup* shop);
  /// A row that is left without a boost is hidden.
  void BindRows(const std::vector<AbstractBooster*>& royalBoosters);

private:
  void ShowBalance();
  void UpdateVideoButton();
  void StartDailyReset();
  engine::Routine ResetDaily();

  engine::Handle<engine::Text> totalDiamond;
  engine::Handle<engine::Text> videoBonus;
  engine::Handle<engine::Text> videoProgress;
  engine::Handle<RippleButton> videoButton;
  std::vector<engine::Handle<BoostTimeTravelButton>> travelBoosts;
  std::vector<engine::Handle<BoostRoyalButton>> royalBoosts;
  engine::Color disableVideoProgress;
  int defaultVideoCount = 5;

  engine::RoutineHandle dailyReset;
};
