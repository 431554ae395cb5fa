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
    Mat3 toScreen{1};   ///< From the canvas's space to screen pixels.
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
  /// The screen pixels that each of the images and texts below it takes, as it is laid out now.
  std::vector<Rect> DrawnRects();

  /// Visits the active objects in the order in which they are drawn. Not `asShown`, it leaves out what the
  /// canvas itself takes from them (see `Presence`).
  void Visit(const Visitor& visit, bool asShown = true);
  /// Gathers what the canvas shows, without GL.
  void Paint(Painter& painter);

  void SetSortingOrder(int value) { order = value; }
  int SortingOrder() const override { return order; }
  bool IsSeenBy(const Camera* camera) const override { return !camera && IsActiveAndEnabled(); }
  void Draw(View& view) override { Render(view, false); }

protected:
  virtual bool IsInWorld() const { return false; }
  virtual float Density() const { return ScreenScale(); }
  /// How far back it stands, among canvases of its order: the farthest is drawn first.
  virtual float Distance() const { return 0; }
  /// What it takes from what it holds: a share of their alpha, and whether they may be hit.
  virtual float Presence() const { return 1; }
  virtual bool Reachable() const { return true; }
  void Render(View& view, bool depthTest);

private:
  void OnEnable() override;
  void OnDisable() override;

  int order = 0;
};

/// A canvas that stands in the 3D scene, such as a bubble over a building. Scale its object to size it.
///
/// One that gives way is a sign that the player must be able to read: it is not drawn under a part of the
/// screen that is kept clear (see `KeptClear`), and it fades where a sign in front of it, of a higher order
/// or nearer, overlaps it. `GiveWay` decides which.
class WorldCanvas : public Canvas {
public:
  static void Register(Registry& types);
  /// Moves every sign that gives way a step of `seconds` towards what it should show now.
  static void GiveWay(float seconds);

  std::optional<Mat4> WorldToScreen() const override;
  bool IsSeenBy(const Camera* camera) const override;
  void Draw(View& view) override { Render(view, occluded); }
  std::optional<float> DistanceFrom(const Camera& camera) const override;

  bool GivesWay() const { return givesWay; }
  /// The share of its alpha that it shows, from 0 where it is kept clear to 1 in the clear.
  float Presence() const override { return presence; }

  /// Alpha of a sign that another overlaps.
  static constexpr float Faded = 0.3f;

private:
  bool IsInWorld() const override { return true; }
  float Density() const override { return ScreenScale() * detail; }
  float Distance() const override;
  bool Reachable() const override { return !covered; }
  /// Decides what each sign on the screen should show.
  static void LookForRoom();

  float detail = 1;       ///< Design units of the screen that one of its units covers, at a usual zoom.
  bool occluded = false;  ///< Whether things in front hide it.
  bool givesWay = false;
  float presence = 1;
  float wanted = 1;      ///< What it fades towards.
  bool covered = false;  ///< By a part kept clear: it takes no tap.
};

}  // namespace engine
