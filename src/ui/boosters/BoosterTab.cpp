/*
 * Fills a page with rows for the boosters of one group and refreshes them when the page is shown
 * or something is bought. The rows are made once, in `OnInstantiate`; later updates only hand them
 * other boosters and hide the ones left over. A purchase comes up from a row, refreshes the list
 * and goes on to `OnBuyBoosterEvent`.
 */
#include "ui/boosters/BoosterTab.h"

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "core/binding/DataBinder.h"
#include "engine/reflection/Registry.h"
#include "ui/boosters/BoosterButton.h"

void BoosterTab::Register(engine::Registry& types) {
  types.Class<BoosterTab, Tab>("BoosterTab")
      .Field("placeholder", &BoosterTab::placeholder)
      .Field("boosterGroupSelector", &BoosterTab::boosterGroupSelector)
      .Field("rowTemplate", &BoosterTab::rowTemplate)
      .Field("content", &BoosterTab::content)
      .Field("OnBuyBoosterEvent", &BoosterTab::OnBuyBoosterEvent)
      .Method("UpdateBoosterList", &BoosterTab::UpdateBoosterList);
  types.Class<BoosterTabButton, TabButton>("BoosterTabButton")
      .Field("enableButton", &BoosterTabButton::enableButton)
      .Field("disableButton", &BoosterTabButton::disableButton);
  types.Class<BoosterTabButtonNotify, engine::Component>("BoosterTabButtonNotify")
      .Field("boosterGroup", &BoosterTabButtonNotify::boosterGroup)
      .Property("Notify", &BoosterTabButtonNotify::Notify);
}

void BoosterTab::OnInstantiate() {
  // With a `placeholder` of 5, a `maxDisplayItem` of 3 gives 5 rows and one of 8 gives 8. No rows
  // are added later, so items beyond this number would not appear.
  for (int i = 0; i < std::max(placeholder, Group().maxDisplayItem); ++i) {
    BoosterButton& row = engine::Instantiate(*rowTemplate, content);
    row.Owner().SetName("Row" + std::to_string(i + 1));
    row.OnBought.Subscribe(this, &BoosterTab::OnBoosterBought);
    // Takes the number counted from zero, so "Row1" gets the even colour.
    row.UpdateBg(i);
    boosterButtons.emplace_back(&row);
  }
}

void BoosterTab::OnShown() {
  UpdateBoosterList();
  Index() == 0 ? Analytics::OnBoosterTabShow() : Analytics::OnPremiumBoosterTabShow();
}

void BoosterTab::OnResume() {
  for (DataBinder* binder : Owner().GetAllInChildren<DataBinder>()) binder->Bind();
}

void BoosterTab::UpdateBoosterList() {
  const std::vector<AbstractBooster*> items = Group().GetDisplayItems();
  for (std::size_t i = 0; i < boosterButtons.size(); ++i) {
    const bool filled = i < items.size();
    boosterButtons[i]->SetBooster(filled ? items[i] : nullptr);
    boosterButtons[i]->SetState(filled);
    // Its card would stay behind as a blank one, and keep its room in the list.
    boosterButtons[i]->Owner().SetActive(filled);
  }
}

void BoosterTab::OnBoosterBought() {
  // Comes before the event, so that its listeners find the rows up to date.
  UpdateBoosterList();
  OnBuyBoosterEvent.Raise();
}

void BoosterTabButton::Look(bool selected) {
  enableButton->SetActive(selected);
  disableButton->SetActive(!selected);
}
