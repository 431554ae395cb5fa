/*
 * Keeps a row of item views in step with the visible skins and controls where the row is scrolled.
 * Setup matches the number of items to the skins, then Refresh hands each item its skin by
 * position. LineUp waits a frame for the layout before it measures the cards, and relies on the
 * items having been given their skins.
 */
#include "ui/skins/ListSkinView.h"

#include <algorithm>
#include <cmath>

#include "economy/skins/BulbSkinData.h"
#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"
#include "engine/routines/Routine.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/ScrollView.h"
#include "monetisation/packs/IAPPackManager.h"
#include "ui/skins/UISkinItemView.h"

void ListSkinView::Register(engine::Registry& types) {
  types.Class<ListSkinView, engine::Component>("ListSkinView")
      .Field("content", &ListSkinView::content)
      .Field("itemView", &ListSkinView::itemView)
      .Field("scrollRect", &ListSkinView::scrollRect)
      .Field("viewport", &ListSkinView::viewport)
      .Property("ListItemView", &ListSkinView::ListItemView)
      .Property("ShouldShowPackButton", &ListSkinView::ShouldShowPackButton)
      .Property("ShouldShowChristmasPackButton", &ListSkinView::ShouldShowChristmasPackButton)
      .Method("Setup", &ListSkinView::Setup)
      .Method("ScrollTo", &ListSkinView::ScrollTo)
      .Method("TriggerChanged", &ListSkinView::TriggerChanged)
      .Method("OpenSkinPack", &ListSkinView::OpenSkinPack)
      .Method("OpenChristmasPack", &ListSkinView::OpenChristmasPack);
}

void ListSkinView::Setup() {
  // The template item itself serves as the first card, so only the others are instantiated.
  if (listItemView.empty()) listItemView.push_back(itemView);
  const std::size_t count = SkinManager::Instance().VisibleSkins().size();
  // Surplus items go from the back, so the template at the front outlasts its copies.
  while (listItemView.size() > count) {
    listItemView.back()->Owner().Destroy();
    listItemView.pop_back();
  }
  while (listItemView.size() < count)
    listItemView.emplace_back(&engine::Instantiate(*itemView, &content->Owner()));
  Refresh();
}

void ListSkinView::Setdown() {
  // The items stay in the list and only stop following their skins; Refresh makes them follow
  // again.
  for (UISkinItemView* item : listItemView) item->Setdown();
}

void ListSkinView::Refresh() {
  const std::vector<BulbSkinData*> skins = SkinManager::Instance().VisibleSkins();
  // The number of visible skins may have changed since Setup, so the loop ends with the shorter of
  // the two lists.
  for (std::size_t i = 0; i < skins.size() && i < listItemView.size(); ++i) listItemView[i]->Setup(*skins[i]);
  TriggerChanged();
}

void ListSkinView::ScrollTo(UISkinItemView& item) {
  engine::Frame& frame = *item.Owner().Get<engine::Frame>();
  // The distance that the strip can scroll. With content 1000 and viewport 400 it is 600, so a
  // card 100 wide centred at 250 has its left edge at 200 and gives position 200 / 600, about
  // 0.33. When everything fits there is nothing to scroll, and the division is skipped.
  const float travel = content->Width() - viewport->Width();
  if (travel > 0)
    scrollRect->SetHorizontalPosition((frame.AnchoredPosition().x - frame.Width() / 2) / travel);
}

void ListSkinView::LineUp() { StartRoutine(LineUpOnWholeCards()); }

engine::Routine ListSkinView::LineUpOnWholeCards() {
  co_await engine::NextFrame();  // New cards have no place until a layout has run.
  const float travel = content->Width() - viewport->Width();
  if (travel <= 0 || listItemView.empty()) co_return;

  // A card's edges, as offsets of the strip at which it stands where the first card stands unscrolled. They
  // come from local positions, which hold while the popup is still scaled to nothing.
  const auto edges = [](UISkinItemView& item) {
    engine::Frame& frame = *item.Owner().Get<engine::Frame>();
    const float x = item.Owner().LocalPosition().x;
    return engine::Rect{{x + frame.LocalRect().min.x, 0}, {x + frame.LocalRect().max.x, 0}};
  };
  const float first = edges(*listItemView.front()).min.x;
  // The gap before the first card. It is taken off both sides of the viewport below, so that a
  // card counts as whole only inside the margins.
  const float padding = first - content->LocalRect().min.x;
  std::vector<engine::Rect> cards;
  for (UISkinItemView* item : listItemView) {
    const engine::Rect rect = edges(*item);
    cards.push_back({{rect.min.x - first, 0}, {rect.max.x - first, 0}});
  }

  // The scroll position is a fraction of the travel; here it becomes an offset comparable with the
  // cards' edges.
  const float now = scrollRect->HorizontalPosition() * travel;
  std::size_t at = 0;
  // Cards that start beyond the travel can't be brought to the left edge, so they are no
  // candidates; the half unit allows for rounding. With cards starting at 0, 110 and 220 and the
  // strip at 150, the second wins, 40 away against 70. A tie goes to the earlier card.
  for (std::size_t i = 0; i < cards.size() && cards[i].min.x <= travel + 0.5f; ++i) {
    if (std::abs(cards[i].min.x - now) < std::abs(cards[at].min.x - now)) at = i;
  }
  const auto worn =
      std::ranges::find_if(listItemView, [](UISkinItemView* item) { return item->Skin()->IsCurrent(); });
  if (worn != listItemView.end()) {
    const engine::Rect& card = cards[worn - listItemView.begin()];
    const float window = viewport->Width() - 2 * padding;
    // A worn card that starts left of the chosen boundary becomes the boundary itself.
    if (card.min.x < cards[at].min.x) at = worn - listItemView.begin();
    // Otherwise the strip moves on card by card until the worn one's right edge fits. With a
    // window of 300, travel 500, cards 100 wide and starts 110 apart, a worn card from 550 to 650
    // moves the boundary from 110 to 440, as 330 + 300 still falls short of 650.
    while (at + 1 < cards.size() && cards[at + 1].min.x <= travel + 0.5f &&
           card.max.x > cards[at].min.x + window)
      ++at;
  }
  // Left-over scrolling speed would carry the strip off the boundary set next.
  scrollRect->StopMovement();
  // The half unit allowed above can put a card just past the end, so the offset is capped to keep
  // the fraction at 1 or less.
  scrollRect->SetHorizontalPosition(std::min(cards[at].min.x, travel) / travel);
}

void ListSkinView::SetScrollable(bool scrollable) {
  scrollRect->StopMovement();
  scrollRect->SetHorizontal(scrollable);
}

bool ListSkinView::ShouldShowPackButton() const { return IAPPackManager::Instance().ShouldShowSkinPack(); }

bool ListSkinView::ShouldShowChristmasPackButton() const {
  return IAPPackManager::Instance().ShouldShowChristmasPack();
}

void ListSkinView::OpenSkinPack() { IAPPackManager::Instance().ShowSkinPackPopup(); }

void ListSkinView::OpenChristmasPack() { IAPPackManager::Instance().ShowChristmasPackPopup(); }
