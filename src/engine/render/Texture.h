#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

/// A picture for shaders to read: pixels from memory, or a target that cameras draw into. GL is touched
/// only by `Bind`, `BindAsTarget` and `ReadBack`.
class Texture {
public:
  enum class Filter { Linear, Point, Mipmap };

  Texture();
  /// The bitmap's top row lies at v = 0.
  explicit Texture(Bitmap pixels, Filter filter = Filter::Linear);
  ~Texture();

  int Width() const { return size.x; }
  int Height() const { return size.y; }
  glm::ivec2 Size() const { return size; }

  const Bitmap& Pixels() const { return pixels; }
  void SetPixels(Bitmap bitmap);
  /// Replaces the pixels from `corner` rightwards and down; throws when they do not fit.
  void Patch(glm::ivec2 corner, const Bitmap& patch);

  /// Makes this a render target. A target's *bottom* row lies at v = 0.
  void MakeTarget(glm::ivec2 newSize, bool withDepth);
  bool IsTarget() const { return target; }

  void Bind(int unit);
  /// Sends all drawing here, and sets the viewport.
  void BindAsTarget();
  Bitmap ReadBack();

  Filter filter = Filter::Linear;
  bool repeat = false;

private:
  struct Storage;
  Storage& Allocated();

  glm::ivec2 size{0};
  bool target = false;
  bool depth = false;
  Bitmap pixels;
  std::unique_ptr<Storage> storage;
};

}  // namespace engine
