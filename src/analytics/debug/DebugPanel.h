#pragma once

#include <string>

#include "analytics/debug/FPS.h"
#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "core/wiring/MasterTool.h"

namespace engine {
class InputField;
}

/// The makers' cheats, and readouts of the economy. The cheats change the real saves.
class DebugPanel : public engine::Component, public DataProvider, public MasterTool::IToolable {
public:
  static void Register(engine::Registry& types);

  int Order() const override { return 1; }
  std::string Label() const override { return "Tool Panel"; }

  /// What `AddGold` and `AddCell` give.
  SecuredDouble Gold() const { return gold; }
  void SetGold(SecuredDouble value);
  SecuredDouble Cell() const { return cell; }
  void SetCell(SecuredDouble value);

  /// Makes the typed number the city's gold.
  void SetGold() const;
  static void DoneTut();
  static void ChangeCity();

private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Handle<engine::Text> statusText;
  engine::Handle<engine::Text> goldText;
  engine::Handle<engine::Text> cellText;
  engine::Handle<engine::Text> cameraText;
  engine::Handle<engine::InputField> goldSetText;
  SmoothFrameRate frameRate;
  SecuredDouble gold;
  SecuredDouble cell;
};
