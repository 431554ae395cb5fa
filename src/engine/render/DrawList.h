#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Layers.h"
#include "engine/render/Material.h"

namespace engine {

/// The meshes in one view, gathered into as few draw calls as they allow, in drawing order.
class DrawList {
public:
  struct Batch {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Material::Pass* pass = nullptr;
    const ShaderValues* block =
        nullptr;  ///< The first instance's; the others agree with it on every uniform.
    int sortingOrder = 0;
    bool mirrored = false;
    float distance = 0;  ///< Of the first instance.
    int count = 0;
    std::vector<Vec4> instances;  ///< For each: three rows of its matrix, then the shader's instance inputs.
  };

  /// Needs GL, to ask the shaders what they use.
  DrawList(const Mat4& worldToClip, LayerMask layers, const Material* replacement = nullptr);

  const std::vector<Batch>& Batches() const { return batches; }
  /// Differs between lists that would draw different pictures.
  std::size_t Fingerprint() const;

private:
  using Key = std::tuple<const Mesh*, const Material::Pass*, std::size_t, int, bool>;

  void Add(Batch single, const Mat4& objectToWorld);

  Mat4 worldToClip;
  std::vector<Batch> batches;
  std::map<Key, std::size_t> batchOf;
};

}  // namespace engine
