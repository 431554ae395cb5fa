#pragma once

#include "core/binding/IDataProvider.h"
#include "core/logging/EventParameters.h"
#include "core/popups/Popup.h"

namespace engine {
class Text;
}

/// Offers to summon the king for a video or for diamonds, or to send him away.
class BulbKingPopup final : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);
  /// How analytics knows the king's video.
  static EventParameters AdExtraParams();

  void SummonBulbKing();
  void SpawnByGem();
  void NoThanks();
  void OnCloseButtonClicked() override { NoThanks(); }
  void OnCloseByBackPhysics() override { NoThanks(); }

  bool TrueNoAds() const;

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  static void DoSummonKing();

  engine::Handle<engine::Text> powerValue;
  bool clickable = false;
};
