/*
 * Lets a maker step the quality level and edit single settings, with rows that find their setting
 * by name through reflection. A change made in a row's control goes through Write to the setting,
 * and then the whole panel is refreshed from the settings. The controls therefore show what is in
 * force and not what was asked for. Each row must sit below a QualityControl, and the reading flag
 * keeps a refresh from being taken for an edit.
 */
#include "analytics/debug/QualityControl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analytics/debug/Dropdowns.h"
#include "analytics/debug/QualitySettings.h"
#include "core/logging/Logger.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

void QualityControl::Register(engine::Registry& types) {
  types.Class<QualityControl, engine::Component>("QualityControl")
      .Requires<engine::Group>()
      .Field("levelText", &QualityControl::levelText)
      .Method("Increase", &QualityControl::Increase)
      .Method("Decrease", &QualityControl::Decrease)
      .Method("SetTransparency", &QualityControl::SetTransparency)
      .Method("LogShadows", &LogShadows);
}

void QualityControl::SetTransparency(float alpha) const { Owner().Get<engine::Group>()->SetAlpha(alpha); }

void QualityControl::LogShadows() {
  Logger::Log<QualityControl>("Shadows: {0} pixels, bias {1}", QualitySettings::ShadowResolution(),
                              QualitySettings::ShadowBias());
}

void QualityControl::Refresh() const {
  levelText->SetText(engine::EnumName(QualitySettings::Level()));
  for (auto* row : Owner().GetAllInChildren<QualitySettingProperty>()) row->Refresh();
}

void QualityControl::Step(int levels) const {
  using engine::Quality;
  const int wanted = static_cast<int>(QualitySettings::Level()) + levels;
  // Steps past either end stay there: Low less one is still Low, and High plus one is still High.
  // This relies on the levels being numbered from 0 with High as the last.
  QualitySettings::SetLevel(static_cast<Quality>(std::clamp(wanted, 0, static_cast<int>(Quality::High))));
  Refresh();
}

void QualitySettingProperty::Register(engine::Registry& types) {
  using Self = QualitySettingProperty;
  types.Class<Self, engine::Component>("QualitySettingProperty")
      .Field("propertyName", &Self::propertyName)
      .Field("options", &Self::options)
      .Field("dropdown", &Self::dropdown)
      .Field("input", &Self::input)
      .Field("toggle", &Self::toggle)
      .Method("OnChosen", [](Self& self, int index) { self.Write(self.Choices().at(index)); })
      .Method("OnToggled", [](Self& self, bool on) { self.Write(on); })
      .Method("OnTyped", [](Self& self, const std::string& text) {
        const auto number = engine::TryParse<double>(text);
        if (number && std::isfinite(*number)) return self.Write(*number);
        // Text that is no finite number changes nothing, and reading the row anew puts the value
        // in force back into the field.
        self.Refresh();
      });
}

// Looks the setting up by name on each call. A name that is not registered in QualitySettings
// throws, so a mistyped row shows itself at its first refresh.
const engine::Member& QualitySettingProperty::Property() const {
  const engine::Member* property = engine::TypeOf<QualitySettings>().FindMember(propertyName);
  if (!property) throw std::invalid_argument("There is no quality setting " + propertyName);
  return *property;
}

std::vector<std::string> QualitySettingProperty::Choices() const {
  // Options given to the row come first. Without them an enum offers its names, while a type with
  // no enumerators yields an empty list, which Refresh takes as the sign for typed input.
  return options.empty() ? EnumDropdown::NamesOf(*Property().type) : options;
}

void QualitySettingProperty::Refresh() {
  // The settings are static, so an empty target is enough to read them.
  const engine::Value value = Property().Get({});
  const std::vector<std::string> choices = Choices();
  // Null unless the value is a bool, so the pointer also tells whether the toggle suits this
  // setting.
  const bool* flag = value.Get<bool>();
  toggle->Owner().SetActive(flag != nullptr);
  dropdown->Owner().SetActive(!choices.empty());
  input->Owner().SetActive(!flag && choices.empty());

  // Filling a control makes it report a change. Without this flag that report would reach Write,
  // which refreshes the panel and with it this row again.
  reading = true;
  if (flag) {
    toggle->Show(*flag);
  } else if (choices.empty()) {
    input->SetText(value.ToString());
  } else {
    dropdown->SetOptions(choices);
    const auto chosen = std::ranges::find(choices, value.ToString());
    // A value outside the options selects nothing: with 1024 and 2048 on offer, 512 leaves the
    // dropdown as SetOptions left it.
    if (chosen != choices.end()) dropdown->SetValue(static_cast<int>(chosen - choices.begin()));
  }
  reading = false;
}

void QualitySettingProperty::Write(const engine::Value& value) {
  if (reading) return;
  Property().Set({}, value);
  // A setter may ignore the value, as SetFinish does without a city, so the panel is read anew and
  // the control falls back to the real state.
  Owner().GetInParents<QualityControl>()->Refresh();
}
