#pragma once

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

namespace engine {
class Animator;
class Group;
}  // namespace engine

namespace Pellum::Events {
class ChristmasEventView;
}

/// Opens a Christmas present, which holds a prize of the wheel, doubled.
class ChristmasPopup final : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void ConsumePresent();
  /// The animation alone.
  void TestOpen();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnBeginDismiss(bool animated, float seconds) override;
  void OnDismissed() override;
  void DoConsumePresent();

  engine::Handle<Pellum::Events::ChristmasEventView> eventView;
  engine::Handle<engine::Animator> presentAnimator;
  engine::Handle<engine::Group> presentGroup;  ///< Fades the present.
  engine::Handle<engine::SceneObject> fx;
  float delay = 2.25f;  ///< Seconds from the tap to the prize.

  engine::RoutineHandle opening;
};
