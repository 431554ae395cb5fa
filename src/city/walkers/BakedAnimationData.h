#pragma once

#include <map>
#include <string>
#include <vector>

#include "city/walkers/ClipData.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

/// A model whose every pose lies in a texture, a column for each vertex and a row for each frame.
class BakedAnimationData : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  engine::Mesh& Mesh() const { return *mesh; }
  engine::Texture& Texture() const { return *texture; }
  /// A coordinate is (stored - 0.5) times this.
  float Magnitude() const { return magnitude; }
  int AnimCount() const { return static_cast<int>(clipDatas.size()); }

  /// None when no clip has the name.
  const ClipData* GetClipData(std::string_view clipName);
  const ClipData& GetClipData(int index) const { return clipDatas.at(index); }
  const ClipData* DefaultClip() const;

  void CacheDict();
  void SetData(engine::Mesh& newMesh, engine::Texture& newTexture, std::vector<ClipData> clips,
               float newMagnitude);

private:
  void OnLoaded() override;

  engine::Handle<engine::Mesh> mesh;
  engine::Handle<engine::Texture> texture;
  float magnitude = 1;
  std::vector<ClipData> clipDatas;
  std::map<std::string, const ClipData*, std::less<>> dictData;
};
