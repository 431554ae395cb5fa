/*
 * Swaps the models of a bulb: child views are collected, one is picked by skin key and the rest
 * are switched off. `SetActiveView` lets `OnChangedView` carry the animation over, as a state or
 * as a playback speed, before `ShowOnly` hides the old model. The templates are defined here, so
 * another view type needs its own explicit instantiation beside the two below.
 */
#include "city/walkers/BulbModelStore.h"

#include <algorithm>
#include <iterator>

#include "city/props/BillBoard.h"
#include "city/walkers/BakedAnimator.h"
#include "economy/skins/SkinManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "platform/Log.h"

template <class View>
const std::vector<engine::Handle<View>>& BulbModelStore<View>::Store() {
  // Once views are found the list is kept, so a child added later is not noticed. An empty result
  // is searched again on the next call.
  if (store.empty()) {
    for (const auto& child : Owner().Children()) {
      if (View* view = child->template Get<View>()) store.emplace_back(view);
    }
  }
  return store;
}

template <class View>
View& BulbModelStore<View>::GetCurrentView() {
  if (!currentView) UpdateView();
  return *currentView;
}

template <class View>
void BulbModelStore<View>::UpdateView() {
  SetActiveView(SkinManager::Instance().ActiveSkinKey());
}

template <class View>
void BulbModelStore<View>::SetActiveView(const std::string& skinKey) {
  View* const oldView = currentView;
  std::vector<View*> matches;
  // This call to `Store()` also fills `store`, which the search for the default and `ShowOnly`
  // read directly.
  std::ranges::copy_if(Store(), std::back_inserter(matches),
                       [&](const View* view) { return view->Data().id == skinKey; });
  const auto fallback = std::ranges::find_if(store, [](const View* view) { return view->Data().isDefault; });
  if (!matches.empty()) {
    // Several children may carry one key, so asking for the same key again can show a different
    // model.
    currentView = matches[engine::random::Range(0, static_cast<int>(matches.size()))];
  } else if (fallback != store.end()) {
    currentView = *fallback;
  }

  // Before the old model is hidden, which makes its animator forget where it was.
  if (oldView) OnChangedView(*oldView, *currentView);
  ShowOnly(currentView);
}

template <class View>
void BulbModelStore<View>::ShowOnly(const View* shown) {
  for (View* view : store) view->SetActive(view == shown);
}

template <class View>
View* BulbModelStore<View>::GetViewByKey(const std::string& key) {
  // Takes the first match, where `SetActiveView` draws one at random, and leaves the shown model
  // alone.
  for (View* view : Store()) {
    if (view->Data().id == key) return view;
  }
  platform::log::Error("Cannot Find View By Key:" + key);
  return nullptr;
}

template <class View>
void BulbModelStore<View>::EditorChangeSkin(bool increase) {
  const auto count = std::ssize(Store());
  if (count == 0) return;
  const auto shown = std::ranges::find_if(store, [](const View* view) { return view->Owner().ActiveSelf(); });
  // Adding `count - 1` steps back without a negative remainder: with 4 children and the first
  // shown, (0 + 3) % 4 gives 3, the last. `currentView` is not touched, so `GetCurrentView` does
  // not follow the preview.
  ShowOnly(store[(shown - store.begin() + (increase ? 1 : count - 1)) % count]);
}

template <class View>
void BulbModelStore<View>::EditorShowFirstFrame() {
  for (BakedAnimator* animator : Owner().template GetAllInChildren<BakedAnimator>())
    animator->ShowFirstFrame();
  for (BillBoard* board : Owner().template GetAllInChildren<BillBoard>()) board->Align();
}

template class BulbModelStore<BulbModelViewAnimator>;
template class BulbModelStore<BulbModelViewBaked>;

void BulbModelStoreAnimator::Register(engine::Registry& types) {
  types.Class<BulbModelStoreAnimator, engine::Component>("BulbModelStoreAnimator");
}

void BulbModelStoreAnimator::LogParameters() {
  for (const auto& [parameter, isSet] : GetCurrentView().GetAnimator().Parameters())
    platform::log::Error(parameter + "=>" + (isSet ? "True" : "False"));
}

void BulbModelStoreAnimator::OnChangedView(BulbModelViewAnimator& oldView, BulbModelViewAnimator& newView) {
  newView.GetAnimator().Play(oldView.GetAnimator().State());
}

void BulbModelStoreBaked::Register(engine::Registry& types) {
  types.Class<BulbModelStoreBaked, engine::Component>("BulbModelStoreBaked");
}

void BulbModelStoreBaked::OnChangedView(BulbModelViewBaked& oldView, BulbModelViewBaked& newView) {
  // A speed of 0 is carried over too, so a model put on during a ride stands still at once.
  newView.GetBakeAnimator().speed = oldView.GetBakeAnimator().speed;
}
