#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Draws the widgets below it over everything else. The outermost canvas covers the screen, scaled so that
/// the design size just fits, which makes the world positions of its widgets screen pixels. One inside
/// another only lifts its widgets to an `order` of their own.
class Canvas : public Widget, public Drawable {
public:
  static constexpr Vec2 DesignSize{540, 960};

  /// What an object inherits from those above it.
  struct Surroundings {
    Mat3 transform{1};  ///< Into the canvas's space.
    Rect clip;          ///< In the canvas's space.
    float alpha = 1;
    bool blocksPointer = true;
  };
  using Visitor = std::function<void(SceneObject&, const Surroundings&)>;

  static void Register(Registry& types);
  /// The enabled canvases, from the back to the front.
  static std::vector<Canvas*> InOrder();
  /// Pixels for each design unit.
  static float ScreenScale();
  /// Refits the canvases when the screen has changed size.
  static void FollowScreen();

  /// Whether this is the outermost canvas of the screen.
  bool CoversScreen() const;
  /// From the world to screen pixels; none while it cannot be seen.
  virtual std::optional<Mat4> WorldToScreen() const { return Mat4(1); }

  /// Visits the active objects in the order in which they are drawn.
  void Visit(const Visitor& visit);
  /// Gathers what the canvas shows, without GL.
  void Paint(Painter& painter);

  void SetSortingOrder(int value) { order = value; }
  int SortingOrder() const override { return order; }
  bool IsSeenBy(const Camera* camera) const override { return !camera && IsActiveAndEnabled(); }
  void Draw(View& view) override { Render(view, false); }

protected:
  virtual bool IsInWorld() const { return false; }
  virtual float Density() const { return ScreenScale(); }
  void Render(View& view, bool depthTest);

private:
  void OnEnable() override;
  void OnDisable() override;

  int order = 0;
};

/// A canvas that stands in the 3D scene, such as a bubble over a building. Scale its object to size it.
class WorldCanvas : public Canvas {
public:
  static void Register(Registry& types);

  std::optional<Mat4> WorldToScreen() const override;
  bool IsSeenBy(const Camera* camera) const override;
  void Draw(View& view) override { Render(view, occluded); }

private:
  bool IsInWorld() const override { return true; }
  float Density() const override { return ScreenScale() * detail; }

  float detail = 1;       ///< Design units of the screen that one of its units covers, at a usual zoom.
  bool occluded = false;  ///< Whether things in front hide it.
};

}  // namespace engine
