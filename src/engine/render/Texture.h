#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture for shaders to read: pixels from memory, or a target that cameras draw into. GL is touched
/// only by `Bind`, `BindAsTarget`, `ReadBack` and `LetGo`. In data: a PNG file's name, or
/// `{width, height, depth, channels}` for a target.
class Texture : public Asset {
public:
  enum class Filter { Linear, Point, Mipmap };

  static void Register(Registry& types);

  Texture();
  /// The bitmap's top row lies at v = 0.
  explicit Texture(Bitmap pixels, Filter filter = Filter::Linear);
  ~Texture() override;
  /// In data, a size without a file is a target.
  void OnLoaded() override { target = width > 0 && pixels.pixels.empty(); }

  int Width() const { return width; }
  int Height() const { return height; }
  glm::ivec2 Size() const { return {width, height}; }

  /// Empty once the texture has been bound: the driver holds its own copy. `ReadBack` still has them.
  const Bitmap& Pixels() const { return pixels; }
  void SetPixels(Bitmap bitmap);
  /// Replaces the pixels from `corner` rightwards and down; throws when they do not fit.
  void Patch(glm::ivec2 corner, const Bitmap& patch);
  /// Adds clear rows at the bottom, and keeps what the others hold, in memory or in the driver.
  void Grow(int newHeight);

  /// Makes this a render target. A target's *bottom* row lies at v = 0.
  void MakeTarget(glm::ivec2 newSize, bool withDepth);
  bool IsTarget() const { return target; }

  void Bind(int unit);
  /// Sends all drawing here, and sets the viewport.
  void BindAsTarget();
  Bitmap ReadBack();
  /// Drops the driver's copy of a target, which is made again, blank, when it is next drawn into.
  void LetGo();
  bool HeldByDriver() const { return storage != nullptr; }

  Filter filter = Filter::Linear;
  bool repeat = false;
  /// 4 for RGBA; of a target, 2 for red and green alone, which shaders read as (r, g, 0, 1). A picture of
  /// 1 keeps only the red of its pixels, which shaders read in all four channels: white coverage, as type is.
  int channels = 4;

private:
  struct Storage;
  Storage& Allocated();
  /// Makes the driver's copy as tall as the pixels have grown.
  void Taller(Storage& gpu);
  /// Of the bound texture.
  void SetSampling() const;

  int width = 0;
  int height = 0;
  bool depth = false;
  bool target = false;
  Bitmap pixels;
  std::unique_ptr<Storage> storage;
};

}  // namespace engine
