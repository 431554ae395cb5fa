/*
 * Switches between the pages of a popup so that at most one is active, with buttons and pages
 * matched by index. The changes pass through `OnChangeTab`, whether they come from a button, the
 * opening or the dismissal.
 */
#include "ui/boosters/TabPopup.h"

#include <utility>

#include "engine/reflection/Registry.h"

void TabPopup::Register(engine::Registry& types) {
  types.Class<Tab, engine::Component>("Tab").Property("Index", &Tab::Index);
  types.Class<TabButton, engine::Component>("TabButton")
      .Property("Index", &TabButton::Index)
      .Method("OnClicked", &TabButton::OnClicked);
  types.Class<TabPopup, Popup>("TabPopup")
      .Field("tabButtons", &TabPopup::tabButtons)
      .Field("tabs", &TabPopup::tabs)
      .Property("CurrentTab", &TabPopup::CurrentTab)
      .Method("OnChangeTab", &TabPopup::OnChangeTab);
}

void TabPopup::OnInstantiate() {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    // Each page needs a button at the same position; `at` throws if one is missing.
    tabButtons.at(i)->SetIndex(i);
    tabs[i]->SetIndex(i);
    tabs[i]->OnInstantiate();
  }
  OverrideCurrentTab.reset();
  OnChangeTab(NoTab);
}

void TabPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  if (const int* page = data.Get<int>()) currentTab = *page;
  // The override wins and is used up: with data 0 and an override of 1, page 1 opens, and the next
  // opening goes by its data again.
  currentTab = std::exchange(OverrideCurrentTab, std::nullopt).value_or(currentTab);
  for (TabButton* button : tabButtons) button->onClicked.Subscribe(this, &TabPopup::OnChangeTab);
  OnChangeTab(currentTab);
}

void TabPopup::OnResumed() {
  for (Tab* tab : tabs) tab->OnResume();
}

void TabPopup::OnBeginDismiss(bool, float) {
  for (TabButton* button : tabButtons) button->onClicked.Unsubscribe(this);
  OnChangeTab(NoTab);
}

void TabPopup::OnChangeTab(int tabIndex) {
  // `NoTab` closes the pages but leaves `currentTab` alone, which lets the popup reopen on the
  // page last shown.
  if (tabIndex != NoTab) currentTab = tabIndex;
  for (TabButton* button : tabButtons) {
    button->Index() == tabIndex ? button->OnSelected() : button->OnDeselected();
  }
  for (Tab* tab : tabs) {
    const bool wanted = tab->Index() == tabIndex;
    // A page already in the wanted state is skipped, so its hooks run on real changes only.
    if (wanted == tab->Owner().ActiveSelf()) continue;
    wanted ? tab->OnBeginShow() : tab->OnBeginDismiss();
    tab->Owner().SetActive(wanted);
    wanted ? tab->OnShown() : tab->OnDismissed();
  }
}
