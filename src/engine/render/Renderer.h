#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

/// How finely a camera with a finish is drawn.
enum class Quality {
  Low,     ///< At the target's size, with its edges smoothed afterwards.
  Medium,  ///< At one and a half times the size.
  High,    ///< At twice the size.
};

/// Draws the world. Make one once there is a GL context; the game runs the same without it.
class Renderer {
public:
  struct Statistics {
    int drawCalls = 0;
    int triangles = 0;  ///< Of meshes.
  };
  using Job = std::function<void(Renderer&)>;

  /// Chooses High, or on a software renderer as much as the processor can afford.
  Renderer();
  ~Renderer();

  /// None without GL.
  static Renderer* Current();
  /// Runs a job that fills `target`. Without GL, the last job for each target waits for the first frame.
  static void Submit(Texture* target, Job job);
  /// Fills `target` through one pass of a material, whose shader reads `source` under that name.
  static void Blit(Texture& source, Texture& target, const Material& material, int pass);

  /// Draws every enabled camera, then the overlay, to the window.
  void DrawFrame();
  /// What DrawFrame drew, opaque. Call it before the window presents.
  Bitmap ReadFrame();
  /// Draws a frame aside, so that the screen may be given any size.
  Bitmap Photograph();
  const Statistics& LastFrame() const { return statistics; }
  /// Lets the shader compiler drop the built-in functions that it keeps for the next compile, megabytes of
  /// them. Worth it once a city's shaders are made; a later compile builds them again.
  static void ReleaseShaderCompiler();

  void Draw(Camera& camera);
  /// For a Drawable: a mesh in world space, through a material's first pass.
  void Draw(Mesh& mesh, const Material& material);

  Quality quality = Quality::High;

private:
  struct Storage;

  static View Begin(const Camera* camera);
  void LookAlong(Vec3 forward, const Mat4& worldToClip);
  void DrawOverlay();
  void Draw(const DrawList::Batch& batch, bool testDepth);
  /// Interleaves batches and drawables by their sorting order.
  void DrawInOrder(std::span<const DrawList::Batch> batches, View view);
  void DrawFinished(Camera& camera, const DrawList& list);
  void Cover(Texture& source, const Material& material, int pass);

  std::unique_ptr<Storage> storage;
  ShaderValues builtIns;
  Texture blank{Bitmap(1, 1)};
  Statistics statistics;
};

}  // namespace engine
