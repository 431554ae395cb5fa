/*
 * Presents promoted games, one per view, and opens their links. CPPopup fills its views from
 * CPSettings each time it begins to show; a view keeps a pointer to its game, offers it to the
 * bindings and reports each opened link with its source and the day number. Show() has to give a
 * view its game before a link is opened.
 */
#include "monetisation/promotion/CPPopup.h"

#include "analytics/hub/Analytics.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Frame.h"
#include "monetisation/promotion/CPController.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace {

constexpr float TitleHeight = 124;
constexpr float BottomMargin = 30;

}  // namespace

void CPGameView::Register(engine::Registry& types) {
  types.Class<CPGameView, engine::Component>("CPGameView")
      .Method("OpenMenuLink", &CPGameView::OpenMenuLink)
      .Method("OpenPopupLink", &CPGameView::OpenPopupLink)
      .Method("SetAsPromoted", &CPGameView::SetAsPromoted)
      .Method("OpenPopup", &CPGameView::OpenPopup);
}

const engine::Type* CPGameView::GetDataType() const { return &engine::TypeOf<CPSettings::Game>(); }

void CPGameView::Show(const CPSettings::Game& value) {
  // Only the address is kept, so the game must outlive the view's use of it.
  game = &value;
  RaiseChanged();
}

void CPGameView::Open(const std::string& link, const std::string& source) const {
  platform::Current().desktop->OpenLink(link);
  Analytics::OnPromotionClicked(game->name, source, CPController::Days());
}

void CPPopup::Register(engine::Registry& types) {
  types.Class<CPPopup, Popup>("CPPopup")
      .Field("tmpl", &CPPopup::tmpl)
      .Field("content", &CPPopup::content)
      .Property("HasGames", &CPPopup::HasGames)
      .Method("FitHeight", &CPPopup::FitHeight);
}

void CPPopup::FitHeight() {
  // Rebuilt first so that Height() reflects the current rows. A content height of 600 gives 600 +
  // 124 + 30 = 754.
  content->Rebuild();
  Owner().Get<engine::Frame>()->SetHeight(content->Height() + TitleHeight + BottomMargin);
}

void CPPopup::OnBeginShow(const engine::Value&, bool) {
  Show();
  // Opening the list puts out the badge that the first promotion lit.
  CPController::ShouldNotify.SetValue(false);
  Analytics::OnPromotionPopupShown(CPController::Days());
  RaiseChanged();
}

void CPPopup::Show() {
  // The template serves only as a model and stays hidden; its copies are switched on below.
  tmpl->Owner().SetActive(false);
  const CPSettings::List games = CPSettings::Instance().Games();
  while (views.size() < games.size()) views.emplace_back(&engine::Instantiate(*tmpl, tmpl->Owner().Parent()));
  // Views from earlier showings are reused: with two at hand and three games, just one was added
  // above.
  for (std::size_t i = 0; i < games.size(); ++i) {
    views[i]->Show(*games[i]);
    views[i]->Owner().SetActive(true);
  }
}
