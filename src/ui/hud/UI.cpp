/*
 * Routes the back key by what is open.
 */
#include "ui/hud/UI.h"

#include "engine/reflection/Registry.h"
#include "ui/popups/GamePopupController.h"
#include "ui/statistics/SummaryPanel.h"

void UI::Register(engine::Registry& types) {
  types.Class<UI, engine::Component, IEscapeResponder>("UI")
      .Field("summary", &UI::summary)
      .Field("popups", &UI::popups);
}

bool UI::HandleEscape() {
  // With one popup open the statistics are not asked at all; with none open, they may still
  // decline and leave the key to the popups.
  if (popups->Container().PopupCount() == 0 && summary->HandleEscape()) return true;
  return popups->HandleEscape();
}
