#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

/// The fairy, who now and then flies down across the view and up again. She is a child of the camera.
class FlyContainer final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info"}; }

  void Hide();
  /// For the debug tools.
  void ForceShowFairyEditor() { ShowFairy(); }

  bool Showing() const { return showing; }
  bool IsHalloween() const;
  engine::Vec3 OutScreenPos() const { return ConvertPos({0, 0.6f * ViewSize().y}); }
  static engine::Vec3 ConvertPos(engine::Vec2 point) { return {point, 1}; }

private:
  void OnStart() override { Hide(); }
  void OnUpdate() override;
  void OnPressed() { pressed = true; }
  void Catch();
  void ShowFairy();
  engine::Routine Fly();
  /// Between two heights, given in views above the middle.
  engine::Routine Cross(float from, float to);
  /// In world units. It changes with the zoom and with the window.
  engine::Vec2 ViewSize() const;

  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Text> bonus;
  float speed = 0.6f;
  float percentWidth = 0.25f;  ///< How far she sways, as a share of the view's width.

  bool showing = false;
  bool pressed = false;
  float nextTimeShow = 0;
  float countTime = 0;
  engine::RoutineHandle flight;
};
