#pragma once

#include <string>
#include <vector>

#include "city/walkers/BulbModelView.h"

/// What any wardrobe offers to previews.
class IBulbModelStore {
public:
  virtual ~IBulbModelStore() = default;

  /// Shows the next child, or the one before.
  virtual void EditorChangeSkin(bool increase) = 0;
  virtual void EditorShowFirstFrame() = 0;
};

/// A bulb's wardrobe: one child for each skin, of which one is shown.
template <class View>
class BulbModelStore : public engine::Component, public IBulbModelStore {
public:
  /// Chooses by the player's skin when none has been chosen since the store was last enabled.
  View& GetCurrentView();
  void UpdateView();
  /// A key that no child carries shows the default skin.
  void SetActiveView(const std::string& skinKey);
  /// None, with an error, when no child carries the key.
  View* GetViewByKey(const std::string& key);

  void EditorChangeSkin(bool increase) override;
  void EditorShowFirstFrame() override;

private:
  void OnDisable() override { currentView = nullptr; }
  /// Hands the movement of the old model over to the new one.
  virtual void OnChangedView(View& oldView, View& newView) = 0;
  const std::vector<engine::Handle<View>>& Store();
  void ShowOnly(const View* shown);

  std::vector<engine::Handle<View>> store;
  engine::Handle<View> currentView;
};

/// The king's wardrobe.
class BulbModelStoreAnimator : public BulbModelStore<BulbModelViewAnimator> {
public:
  static void Register(engine::Registry& types);

  void LogParameters();

private:
  void OnChangedView(BulbModelViewAnimator& oldView, BulbModelViewAnimator& newView) override;
};

/// The wardrobe of every other bulb.
class BulbModelStoreBaked : public BulbModelStore<BulbModelViewBaked> {
public:
  static void Register(engine::Registry& types);

private:
  void OnChangedView(BulbModelViewBaked& oldView, BulbModelViewBaked& newView) override;
};
