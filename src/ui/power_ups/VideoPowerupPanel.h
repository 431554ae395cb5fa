/*
 * x2PowerSpeedPanel drives this panel from outside: it calls Show and Hide, and holds back the
 * next wait for as long as ShowingOrActivated is true.
 */
#pragma once

#include "core/logging/EventParameters.h"
#include "economy/offers/VideoPurpose.h"
#include "ui/power_ups/PowerUpDataProvider.h"
#include "ui/widgets/PoppingButton.h"

class x2PowerSpeedPanel;

/// The offer of double power or double speed for a video.
class VideoPowerupPanel final : public PowerUpDataProvider, public PoppingButton {
public:
  static void Register(engine::Registry& types);

  void Show();
  void OnClicked();

  bool ShowingOrActivated() const { return Showing() || Activated(); }
  bool TrueNoAds() const;

  // Assigned in x2PowerSpeedPanel::Begin, not at creation. The leading :: is needed because the
  // member bears its type's own name.
  engine::Handle<::x2PowerSpeedPanel> x2PowerSpeedPanel;

private:
  void OnCreate() override;
  void Activate();

  VideoPurpose adType = VideoPurpose::Power;
  EventParameters adExtraParams;
};
