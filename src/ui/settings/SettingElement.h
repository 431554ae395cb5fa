/*
 * A row keeps no on/off state of its own; its type selects the setting that is read and written.
 */
#pragma once

#include "engine/scene/Component.h"

// OnEnable uses Vibrate and Sound as the ends of the valid range, and Register lists the names in
// this same order.
enum class SettingElementType { Vibrate, Music, Sound };

/// One on/off row of the settings.
class SettingElement : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void OnClick();

private:
  void OnEnable() override;
  void Show(bool on) const;

  SettingElementType type = SettingElementType::Vibrate;
  engine::Handle<engine::SceneObject> onLabel;
  engine::Handle<engine::SceneObject> offLabel;
  engine::Handle<engine::SceneObject> disableIcon;
};
