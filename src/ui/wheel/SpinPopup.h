#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding/IDataProvider.h"
#include "core/logging/EventParameters.h"
#include "core/popups/Popup.h"
#include "economy/boosters/GlobalPrice.h"
#include "engine/math/Curve.h"
#include "ui/rewards/RewardPopup.h"

class ISpinCounter;
class SpinItem;
class SpinItemData;

/// The prize wheel. A spin costs a video or, once ads are removed, nothing or a few diamonds.
class SpinPopup final : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"spin", "progress"}; }

  void Spin();
  /// The index of a slot, by weight. It is never tickets before the player has met them.
  int FindBonus() const;
  void OnCloseButtonClicked() override;
  void OnCloseByBackPhysics() override { OnCloseButtonClicked(); }

  bool TrueNoAds() const;
  ISpinCounter& SpinCounter() const;
  int SpinGemCost() const;
  bool HasEnoughGem() const;
  bool HasSpin() const;
  bool EnableVideoSpin() const;
  bool EnableFreeSpin() const;
  bool EnableGemSpin() const;
  bool EnableNoSpin() const { return !EnableVideoSpin() && !EnableFreeSpin() && !EnableGemSpin(); }
  bool ShowCountdown() const;
  std::string SpinCountString() const;
  std::string CoutdownString() const;

private:
  /// A spin, from when it is paid for until the wheel stops. Its prize is credited as it starts, so that any
  /// save holds it with the spin, and its counter shows it as the wheel stops.
  struct Turn {
    SpinItemData* slot = nullptr;
    GlobalPrice held;  ///< What its counter leaves out until then.
    bool landed = false;
    // The prize as it was when it was credited, which resets a jackpot.
    RewardData prize;
    EventParameters extras;
  };

  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnShown() override { clickable = true; }
  void OnResumed() override { clickable = true; }
  void OnBeginDismiss(bool animated, float seconds) override;
  void OnCounterChanged(std::string_view state) { RaiseChanged(state); }
  void OnDestroy() override { Land(); }

  bool IsIdle() const { return clickable && !turn; }
  void DoSpin();
  void Credit();
  /// The counter shows the prize: as the wheel stops, or at once when play ends or the wheel goes first.
  void Land();
  void OnWheelStopped();

  std::vector<engine::Handle<SpinItem>> items;  ///< Clockwise from the pointer.
  engine::Handle<engine::SceneObject> spin;
  engine::Curve curve;

  bool clickable = false;
  std::optional<Turn> turn;
};
