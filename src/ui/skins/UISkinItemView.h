#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class BulbSkinData;

/// One skin of the strip: locked, for sale, owned or worn.
class UISkinItemView : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  /// Follows the skin's changes until Setdown.
  void Setup(BulbSkinData& value);
  void Setdown();
  void TriggerChanged(int filters) { RaiseFlags(filters); }
  BulbSkinData* Skin() const { return skin; }

  engine::Color CurrentColor() const;
  /// For sale.
  bool AvailableState() const;
  /// For sale, and the player can afford it.
  bool Available() const;

  /// Leads to the shop when the money is short.
  void ClickUnlock();
  void SelectThisSkin();

private:
  engine::Color colorCurrent;
  engine::Color colorUnlocked;

  engine::Handle<BulbSkinData> skin;
};
