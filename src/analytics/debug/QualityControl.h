#pragma once

#include <string>
#include <vector>

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine

/// The panel for trying out the `QualitySettings`.
class QualityControl : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Increase() const { Step(1); }
  void Decrease() const { Step(-1); }
  void SetTransparency(float alpha) const;
  static void LogShadows();
  /// Has the level's name and every row read anew.
  void Refresh() const;

private:
  void OnEnable() override { Refresh(); }
  void Step(int levels) const;

  engine::Handle<engine::Text> levelText;
};

/// A row that edits one of the `QualitySettings`, with whichever of its controls suits that.
class QualitySettingProperty : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Refresh();

private:
  const engine::Member& Property() const;
  std::vector<std::string> Choices() const;
  void Write(const engine::Value& value);

  std::string propertyName;
  std::vector<std::string> options;  ///< The values that a number may take; without any, it is typed.
  engine::Handle<engine::Dropdown> dropdown;
  engine::Handle<engine::InputField> input;
  engine::Handle<engine::Toggle> toggle;
  bool reading = false;  ///< The controls also report the changes that this row makes.
};
