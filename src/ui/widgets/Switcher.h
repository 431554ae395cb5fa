#pragma once

#include <vector>

#include "core/binding/DataBinder.h"
#include "core/localisation/BindingData.h"
#include "engine/scene/Component.h"

/// Writes one set of values when it is switched on and another when it is switched off.
class Switcher : public engine::Component {
public:
  /// In data: `[Label.Color, [Color, 1|0|0|1]]`, the target and then the value.
  struct Binder {
    DataBinder::Member target;
    BindingData data;
    DataConverter converter;
  };

  static void Register(engine::Registry& types);

  virtual bool State() const { return true; }
  void Switch(bool state);
  void LogValue() const;

protected:
  void OnEnable() override;

  bool bindOnEnable = false;

private:
  std::vector<Binder> onStates;
  std::vector<Binder> offStates;
  bool didInit = false;
};
