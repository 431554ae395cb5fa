#pragma once

#include "core/numbers/SecuredDouble.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class IParameter;

/// Hurries the bulbs along for as long as the player taps on the open city.
class TapProcessor : public engine::Component {
public:
  static void Register(engine::Registry& types);

  SecuredDouble TapSpeedMultiplier() const;
  void SetTapSpeedMultiplier(SecuredDouble value);

private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTap();
  static void OnTapped();

  engine::Curve tapInterpolantCurve{{0, 0}, {1, 1}};  ///< Its first two keys bound the interpolant.
  float noTapCountdownDuration = 0.5f;                ///< Seconds for which one tap keeps it rising.
  SecuredDouble maxTapSpeedMultiplier = 2;
  engine::Handle<IParameter> tapSpeedMultiplierParameter;

  float tapInterpolant = 0;
  float minTapInterpolant = 0;
  float maxTapInterpolant = 0;
  float noTapCountdown = 0;
};
