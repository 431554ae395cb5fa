#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

namespace engine {
class Sprite;
}

/// A prize, as it is shown.
struct RewardData {
  engine::Handle<engine::Sprite> icon;
  std::string value;
};

/// Shows what the player has just received.
class RewardPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  static void Show(engine::Sprite* icon, const std::string& text);

  Filters BindingFilters() const override { return {"default", "progress", "upgrade"}; }

private:
  void OnBeginShow(const engine::Value& shown, bool animated) override;

  RewardData data;
};
