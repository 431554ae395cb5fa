/*
 * Lists the split tests as rows of variant cells and lets a press switch the active variant. The
 * list grows a row for each test and each row a cell for each variant, both from a template in the
 * scene. A pressed cell stores its variant and raises a shared event, on which the cells of that
 * test set themselves up again.
 */
#include "analytics/splittests/SplitTestViews.h"

#include <utility>

#include "analytics/splittests/SplittestController.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/LayoutHelpers.h"

namespace {

/// `first` and copies of it, until there are `count`.
template <class View>
void Grow(std::vector<engine::Handle<View>>& views, View& first, std::size_t count) {
  // The template itself is the first view, so three tests need only two copies. Views from an
  // earlier call are reused.
  if (views.empty()) views.emplace_back(&first);
  while (views.size() < count) views.emplace_back(&engine::Instantiate(first, first.Owner().Parent()));
}

}  // namespace

void SplitTestActiveVariantView::Register(engine::Registry& types) {
  using Self = SplitTestActiveVariantView;
  types.Class<Self, engine::Component>("SplitTestActiveVariantView")
      .Field("text", &Self::text)
      .Field("activeColor", &Self::activeColor)
      .Field("inActiveColor", &Self::inActiveColor)
      .Method("OnClick", &Self::OnClick);
}

void SplitTestActiveVariantView::Setup(Splittest& ofTest, std::string name) {
  // Only a pointer is kept. The controller owns the test, which has to live as long as this cell
  // can be pressed or hear the event.
  test = &ofTest;
  variant = std::move(name);
  Owner().SetName(variant);
  text->SetText(" " + variant + " ");
  text->SetColor(variant == test->ActiveVariant() ? activeColor : inActiveColor);
  RebuildLayoutAfter(*this, 0);
}

void SplitTestActiveVariantView::OnClick() {
  // The variant is stored before the event goes out, because the cells read it back to choose
  // their colour.
  test->SetActiveVariant(variant);
  InvokeReloadAll(*test);
}

void SplitTestActiveVariantView::OnReLoad(Splittest& changed) {
  // The event reaches all enabled cells, so comparing addresses picks out those of the changed
  // test. `variant` is passed by value, which gives Setup a copy that it can move back into the
  // member.
  if (&changed == test) Setup(changed, variant);
}

void ASplitTestView::Register(engine::Registry& types) {
  types.Class<ASplitTestView, engine::Component>("ASplitTestView")
      .Field("variantView", &ASplitTestView::variantView)
      .Field("nameText", &ASplitTestView::nameText);
}

void ASplitTestView::Setup(Splittest& test) {
  const Splittest::Names variants = test.Variants();
  Grow(cells, *variantView, variants.size());
  for (std::size_t i = 0; i < variants.size(); ++i) cells[i]->Setup(test, variants[i]);
  Owner().SetName(test.Name());
  nameText->SetText(test.Name() + " : ");
  RebuildLayoutAfter(*this, 1);
}

void SplitTestListView::Register(engine::Registry& types) {
  types.Class<SplitTestListView, engine::Component>("SplitTestListView")
      .Field("aSplitTestView", &SplitTestListView::aSplitTestView);
}

void SplitTestListView::OnEnable() {
  const auto& tests = SplittestController::Instance().GetAllTest();
  // The template row is part of the scene, so without tests it has to be hidden or it would stay
  // as an unfilled row.
  if (tests.empty()) return aSplitTestView->Owner().SetActive(false);
  // Every row is copied before the first is set up, while that still has just one cell.
  Grow(rows, *aSplitTestView, tests.size());
  for (std::size_t i = 0; i < tests.size(); ++i) rows[i]->Setup(*tests[i]);
  RebuildLayoutAfter(*this, 2);
}

void SplittestControllerDataProvider::Register(engine::Registry& types) {
  types.Class<SplittestControllerDataProvider, engine::Component>("SplittestControllerDataProvider");
}

const engine::Type* SplittestControllerDataProvider::GetDataType() const {
  return &engine::TypeOf<SplittestController>();
}

engine::Value SplittestControllerDataProvider::GetData() { return SplittestController::Instance(); }
