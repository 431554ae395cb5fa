#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/binding/IDataProvider.h"
#include "core/logging/EventParameters.h"
#include "engine/scene/Component.h"
#include "ui/upgrades/IBuildingBroker.h"

class IParameter;
class IQuickableUpgrade;

namespace engine {
class Sprite;
}

/// The bubble over a building that offers an upgrade for a video, for a while.
class VideoQuickUpgrade final : public engine::Component, public DataProvider, public IBuildingBroker {
public:
  using Offer = std::shared_ptr<IQuickableUpgrade>;

  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"default", "progress"}; }

  /// `onFinished` runs once, with whether the offer was taken.
  void Show(Offer offer, std::function<void(bool)> onFinished);
  void ShowVideo();
  void OnFinish(bool videoShown);

  void OnUpgradeOpened(Building& /*building*/) override {}
  void OnBuildingUnlocked(Building& building) override;
  void OnParameterChanged(const IParameter& parameter);

  IQuickableUpgrade* Responder() const { return responder.get(); }
  std::string Title() const;
  engine::Sprite* Icon() const;
  /// The share of its time that is left.
  float Progress() const { return progress; }
  bool TrueNoAds() const;

private:
  engine::Routine RunCooldown();

  float cooldown = 30;
  engine::Vec3 offset{3, 7.7f, 0};

  Offer responder;
  float progress = 1;
  std::function<void(bool)> onFinishedEvent;
  EventParameters adExtraParams;
};
