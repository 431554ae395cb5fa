#pragma once

#include <vector>

#include "core/binding/IDataProvider.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/scene/Callbacks.h"
#include "ui/boosters/TabPopup.h"

class BoosterButton;

/// A page that lists the cheapest boosters of one group.
class BoosterTab : public Tab {
public:
  /// Registers its button and that button's badge too.
  static void Register(engine::Registry& types);

  BoosterGroup& Group() const { return *boosterGroupSelector.Value(); }
  void UpdateBoosterList();

  void OnInstantiate() override;
  void OnShown() override;
  void OnResume() override;

  engine::Callbacks<> OnBuyBoosterEvent;

private:
  void OnBoosterBought();

  int placeholder = 5;  ///< The least number of rows, empty ones included.
  BoosterGroupSelector boosterGroupSelector;
  engine::Handle<BoosterButton> rowTemplate;
  engine::Handle<engine::SceneObject> content;

  std::vector<engine::Handle<BoosterButton>> boosterButtons;
};

/// A tab button with one look for the open page and another for the rest.
class BoosterTabButton : public TabButton {
public:
  void OnSelected() override { Look(true); }
  void OnDeselected() override { Look(false); }

  engine::Handle<engine::SceneObject> enableButton;
  engine::Handle<engine::SceneObject> disableButton;

private:
  void Look(bool selected);
};

/// Tells a tab button's badge whether its page has something that can be bought.
class BoosterTabButtonNotify : public engine::Component, public DataProvider {
public:
  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  bool Notify() const { return boosterGroup.Value()->AnyAvailable(); }

  BoosterGroupSelector boosterGroup;
};
