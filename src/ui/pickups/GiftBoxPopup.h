#pragma once

#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "core/popups/Popup.h"

/// Offers the gift box's gold for a video. Its data is the amount.
class GiftBoxPopup final : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void Collect();

  SecuredDouble Bonus() const { return bonus; }
  bool TrueNoAds() const;

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;

  SecuredDouble bonus;
};
