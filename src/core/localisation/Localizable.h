/*
 * Declares a component that pairs text keys with the members that show them, and listens for
 * language changes only while enabled.
 */
#pragma once

#include <string>
#include <vector>

#include "core/binding/DataBinder.h"
#include "core/wiring/IWired.h"
#include "engine/scene/Component.h"

/// Keeps widgets in the current language. `Localizable: Shop/Notice` fills the text beside it.
class Localizable : public engine::Component, public IWired {
public:
  // One text: its value goes through the converter before it is written to the target.
  struct Target {
    std::string key;
    DataBinder::Member target;
    DataConverter converter;
  };

  static void Register(engine::Registry& types);

  void Localize();
  void RebindTarget();
  std::vector<std::string> LooseEnds() const override;

private:
  static void Read(Localizable& localizable, const engine::Node& node, engine::Reader& reader);

  void OnCreate() override { RebindTarget(); }
  void OnEnable() override;
  void OnDisable() override;

  // Handed over when the listener is added in OnEnable.
  int priority = 0;
  std::vector<Target> targets;
};
