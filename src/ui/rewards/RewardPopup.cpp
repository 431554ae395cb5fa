/*
 * Passes an icon and a text from the static Show through the popup controller to OnBeginShow,
 * which makes them the bound data.
 */
#include "ui/rewards/RewardPopup.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"
#include "ui/popups/GamePopupController.h"

void RewardPopup::Register(engine::Registry& types) {
  types.Class<RewardData>("RewardData").Field("icon", &RewardData::icon).Field("value", &RewardData::value);
  types.Class<RewardPopup, Popup>("RewardPopup")
      .Field("data", &RewardPopup::data)
      .Method("Show", &RewardPopup::Show);
}

void RewardPopup::Show(engine::Sprite* icon, const std::string& text) {
  GamePopupController::Instance()->Show<RewardPopup>(true, RewardData{icon, text});
}

// It opens without the usual sound, so as not to drown the prize's own.
void RewardPopup::OnBeginShow(const engine::Value& shown, bool /*animated*/) {
  // Null when the popup was opened with anything but a RewardData; the empty one then replaces the
  // previous prize, which would otherwise stay on view.
  const auto* reward = shown.Get<RewardData>();
  data = reward ? *reward : RewardData();
  RaiseChanged("default");
}
