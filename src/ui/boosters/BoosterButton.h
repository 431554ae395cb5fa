#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
class AbstractBooster;

/// The row that sells one booster.
class BoosterButton : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  /// The dummy while it has none.
  AbstractBooster* Booster();
  void SetBooster(AbstractBooster* value);
  void UpdateBg(int index);
  /// Shows or hides all but the background.
  void SetState(bool active);

  bool EnableBuy();
  bool DisableBuy() { return !EnableBuy(); }
  void OnBuyClicked();

  engine::Event<AbstractBooster&> OnBought;

private:
  engine::Handle<engine::Image> bgImage;
  engine::Color bgColorOdd;
  engine::Color bgColorEven;
  engine::Handle<AbstractBooster> dummyBooster;

  engine::Handle<AbstractBooster> booster;
};
