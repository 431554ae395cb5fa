#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps its object over a widget, wherever the layout puts that, and shows its children only while the
/// widget could be tapped. One that does not follow stays where it is laid out, and only shows and hides.
class TutorialPointer : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Follow(engine::SceneObject& widget) { target = &widget; }

private:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;
  bool PlaceOverTarget();

  std::string path;  ///< The end of the widget's path: popups are made too late to be referred to.
  engine::Handle<engine::SceneObject> target;
  bool follows = true;
};
