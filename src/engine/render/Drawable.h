#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Camera;

/// What is being drawn, and where to. The target is bound and the viewport set.
struct View {
  const Camera* camera = nullptr;  ///< None for the overlay, which comes after every camera.
  glm::mat4 worldToClip{1};        ///< For the overlay: from screen pixels, y up.
  glm::ivec2 size{0};              ///< Of the target, in pixels.
  int drawCalls = 0;               ///< Add one for each call made.
};

/// Something that draws itself with GL, such as a canvas or a particle system. The renderer knows of it for
/// as long as it lives.
class Drawable {
public:
  Drawable();
  Drawable(const Drawable&);
  virtual ~Drawable();

  static const std::vector<Drawable*>& All();

  /// Asked for every camera, and with none for the overlay. An inactive object says no.
  virtual bool IsSeenBy(const Camera* camera) const = 0;
  /// Lower orders come first, and a camera's meshes before the drawables of the same order.
  virtual int SortingOrder() const = 0;
  /// For one that stands in the scene: among the others of its order that do, the farthest is drawn first.
  virtual std::optional<float> DistanceFrom(const Camera&) const { return {}; }
  /// Starts with premultiplied-alpha blending on and with depth, culling and scissors off; must end likewise.
  virtual void Draw(View& view) = 0;
};

}  // namespace engine
