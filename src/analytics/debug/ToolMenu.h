#pragma once

#include "core/wiring/MasterTool.h"

namespace engine {
class Button;
}

/// Shows a button for each method of the tool above it, under its group's name.
class ToolMenu : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnStart() override;

  engine::Handle<MasterTool> master;
  // Both are inactive, and are copied.
  engine::Handle<engine::SceneObject> group;  ///< Has a text, and a child "Buttons".
  engine::Handle<engine::Button> button;
};

/// Shows a button for each language.
class LanguageMenu : public engine::Component, public MasterTool::IToolable {
public:
  static void Register(engine::Registry& types);

  int Order() const override { return -1; }
  std::string Label() const override { return "Language"; }

private:
  void OnStart() override;

  engine::Handle<engine::SceneObject> button;  ///< Inactive; has a `LanguageButton`.
};
