#pragma once

#include <functional>

#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "core/popups/Popup.h"

/// Hands over the offline gold that a video has won, which is its data (the gold alone, or a `Won`). If play
/// ends first, it pays anyway.
class GoldDoubledPopup : public Popup, public DataProvider {
public:
  struct Won {
    SecuredDouble bonus;
    std::function<void()> credited;  ///< Told right after the gold is credited.
  };

  static void Register(engine::Registry& types);

  SecuredDouble Bonus() const { return bonus; }
  void Collect();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void CreditAtOnce();
  SecuredDouble TakeOwed();

  SecuredDouble bonus;
  SecuredDouble owed;  ///< The bonus, until it has been paid.
  std::function<void()> credited;
};
