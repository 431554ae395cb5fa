#pragma once

#include <functional>
#include <string>

#include "core/binding/IDataProvider.h"
#include "core/input/ITapable.h"
#include "core/numbers/SecuredDouble.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

/// A box that drops into the city and drifts about until it is tapped.
class WanderingBox : public engine::Component, public DataProvider, public ITapable {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info"}; }

  virtual void Show() = 0;
  /// Ends whatever it was doing or waiting for.
  void Hide();
  /// For the debug tools.
  void ForceShow();

  bool Showing() const { return showing; }
  /// In gold.
  SecuredDouble Bonus() const { return bonus; }
  std::string BonusText() const;

protected:
  void SetBonus(SecuredDouble value);
  /// Onto the floor of that area, where it then wanders.
  void DropInto(const engine::Bounds& value);
  virtual void OnLanded() {}

  bool showing = false;

private:
  engine::Vec3 RandomPoint() const;
  engine::Routine Wander();

  float maxSpeed = 2;
  float changeDirTime = 2;  ///< Seconds between two goals, on average.
  float changDirSpeed = 2;  ///< Its acceleration.

  SecuredDouble bonus;
  engine::Bounds area;
};
