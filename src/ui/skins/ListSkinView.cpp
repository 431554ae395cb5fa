#include "ui/skins/ListSkinView.h"

#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"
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
  if (listItemView.empty()) listItemView.push_back(itemView);
  const std::size_t count = SkinManager::Instance().VisibleSkins().size();
  while (listItemView.size() > count) {
    listItemView.back()->Owner().Destroy();
    listItemView.pop_back();
  }
  while (listItemView.size() < count)
    listItemView.emplace_back(&engine::Instantiate(*itemView, &content->Owner()));
  Refresh();
}

void ListSkinView::Setdown() {
  for (UISkinItemView* item : listItemView) item->Setdown();
}

void ListSkinView::Refresh() {
  const std::vector<BulbSkinData*> skins = SkinManager::Instance().VisibleSkins();
  for (std::size_t i = 0; i < skins.size() && i < listItemView.size(); ++i) listItemView[i]->Setup(*skins[i]);
  TriggerChanged();
}

void ListSkinView::ScrollTo(UISkinItemView& item) {
  engine::Frame& frame = *item.Owner().Get<engine::Frame>();
  const float travel = content->Width() - viewport->Width();
  if (travel > 0)
    scrollRect->SetHorizontalPosition((frame.AnchoredPosition().x - frame.Width() / 2) / travel);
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
