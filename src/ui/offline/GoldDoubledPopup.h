#pragma once

#include <functional>

#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "core/popups/Popup.h"

/// Hands over the offline gold that a video has won. The gold is credited as it is won, so that any save
/// holds it, and only its counter waits: for Collect to fly it in, or for play to end first.
class GoldDoubledPopup : public Popup, public DataProvider {
public:
  /// Its data: gold that is credited already and held back from its counter.
  struct Won {
    SecuredDouble bonus;
    bool* shown = nullptr;  ///< Set as it is shown.
  };

  static void Register(engine::Registry& types);

  /// Credits `bonus`, tells `credited` before anything can save, and shows it.
  static void Grant(SecuredDouble bonus, const std::function<void()>& credited = {});

  SecuredDouble Bonus() const { return bonus; }
  void Collect();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnBeginDismiss(bool /*animated*/, float /*seconds*/) override { LandAtOnce(); }
  void OnDestroy() override { LandAtOnce(); }
  void LandAtOnce();
  SecuredDouble TakeOwed();

  SecuredDouble bonus;
  SecuredDouble owed;  ///< What the counter leaves out of the bonus, until it is flown in.
};
