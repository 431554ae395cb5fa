#pragma once

#include <vector>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

namespace engine {
class Frame;
class ScrollView;
}  // namespace engine
class UISkinItemView;

/// The strip of bulb skins on the upgrade popup, and the packs that bring more of them.
class ListSkinView : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  /// Makes one item for each visible skin.
  void Setup();
  void Setdown();
  void Refresh();
  void TriggerChanged() { RaiseChanged(); }
  const std::vector<engine::Handle<UISkinItemView>>& ListItemView() const { return listItemView; }

  /// Brings the item to the left edge, or as near as the strip's end allows.
  void ScrollTo(UISkinItemView& item);
  void SetScrollable(bool scrollable);
  /// Once the cards are laid out, moves the strip to the card boundary nearest where it was left, near enough
  /// to show the skin in use whole. The popup calls it each time it opens, so that no card opens cut.
  void LineUp();

  bool ShouldShowPackButton() const;
  bool ShouldShowChristmasPackButton() const;
  void OpenSkinPack();
  void OpenChristmasPack();

private:
  engine::Routine LineUpOnWholeCards();

  engine::Handle<engine::Frame> content;
  engine::Handle<UISkinItemView> itemView;  ///< The first item, which the others are copies of.
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::Frame> viewport;

  std::vector<engine::Handle<UISkinItemView>> listItemView;
};
