/*
 * Keeps the level that it is shown with and, when the player agrees, closes and passes that level
 * on to the rate popup.
 */
#include "ui/popups/LikeGamePopup.h"

#include "core/config/GlobalConfig.h"
#include "core/popups/AbstractPopupController.h"
#include "engine/reflection/Registry.h"

void LikeGamePopup::Register(engine::Registry& types) {
  types.Class<LikeGamePopup, Popup>("LikeGamePopup")
      .Field("level", &LikeGamePopup::level)
      .Method("ILikeIt", &LikeGamePopup::ILikeIt)
      .Method("SimpleShow", &LikeGamePopup::SimpleShow);
}

void LikeGamePopup::ILikeIt() {
  Dismiss();
  GlobalConfig::Instance().ShowRatePopup(level);
}

void LikeGamePopup::SimpleShow() {
  constexpr int SampleLevel = 5;
  auto* popups = Owner().GetInParents<AbstractPopupController>();
  // Shows this very object, with level 5 as its data. Outside a popup controller nothing happens.
  if (popups) popups->Show(*this, true, SampleLevel, true, true);
}

void LikeGamePopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  level = data.As<int>();
}
