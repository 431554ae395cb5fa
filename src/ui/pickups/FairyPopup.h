/*
 * Declares the popup that offers a fairy's reward, with the values its layout binds to worked out
 * from the current fairy and two injected parameters. Those parameters are filled in as the popup
 * begins to show, so the durations must not be read before that. Both close handlers go through
 * Close, and so obey the same clickable guard as the choices.
 */
#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/logging/EventParameters.h"
#include "core/popups/Popup.h"
#include "economy/cities/GameConfig.h"
#include "economy/offers/VideoPurpose.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

/// Offers one of the fairy's rewards for a video, or for diamonds. Its data is a `FairyBonus`.
class FairyPopup final : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void OnYesBtnClicked();
  void SkipByGem();
  void Close();
  void Hide(bool animated) { Dismiss(animated); }
  void OnCloseButtonClicked() override { Close(); }
  void OnCloseByBackPhysics() override { Close(); }

  bool TrueNoAds() const;
  bool ShouldShowGemButton() const { return currentFairy.type != FairyBonusType::Diamond; }
  std::string TimeTravelTemplate() const;
  std::string ReduceCostTemplate() const;
  // The value is a share: 0.25 becomes 25.
  SecuredDouble CostReducePercent() const { return currentFairy.value * 100; }
  // 7200 seconds make 120 minutes.
  SecuredDouble CostReduceFinalDurationMinutes() const { return CostReduceFinalDuration() / 60; }

  // In seconds
  SecuredDouble TimeTravelDuration() const { return timeTravelDurationFinal->Value(); }
  SecuredDouble CostReduceExtendedDuration() const { return extendedRVBonusDuration->Value(); }
  SecuredDouble CostReduceFinalDuration() const {
    return currentFairy.duration + CostReduceExtendedDuration();
  }

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void UpdateInfo();
  void DoBonus(const FairyBonus& fairy, SecuredDouble leastGold) const;

  engine::Handle<engine::SceneObject> diamondContainer;
  engine::Handle<engine::SceneObject> timeTravelContainer;
  engine::Handle<engine::SceneObject> reduceCostContainer;
  engine::Handle<engine::Text> diamondBonus;
  engine::Handle<engine::Text> timeTravelBonus;
  engine::Handle<engine::Text> timeTravelDescription;
  engine::Color timeTravelColor;

  engine::Handle<IParameter> timeTravelDurationFinal;
  engine::Handle<IParameter> extendedRVBonusDuration;
  FairyBonus currentFairy;
  // False until a showing begins, and again once a choice has been made.
  bool clickable = false;
  // Chosen by UpdateInfo from the fairy's type, and used for both the report and the video.
  VideoPurpose adType = VideoPurpose::None;
  EventParameters adExtraParams;
};
