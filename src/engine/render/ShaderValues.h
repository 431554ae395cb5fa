#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace engine {

/// The name of a shader's input, kept as a hash so that it is cheap to look up.
struct ShaderName {
  constexpr ShaderName(std::string_view name) {
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  }
  constexpr ShaderName(const char* name) : ShaderName(std::string_view(name)) {}
  bool operator==(const ShaderName&) const = default;

  std::uint64_t hash = 0xcbf29ce484222325;
};

/// Named inputs for shaders. A shader looks in the renderer's property block, then in the material, then
/// among the globals; what it finds nowhere is zero. In data: a map of numbers, lists, colours and textures.
class ShaderValues {
public:
  using Content = std::variant<Vec4, Mat4, Handle<Texture>>;
  struct Entry {
    ShaderName name;
    Content content;
  };

  static void Register(Registry& types);
  static ShaderValues& Globals();

  void Set(ShaderName name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
  void Set(ShaderName name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(ShaderName name, Vec4 value) { Store(name, value); }
  void Set(ShaderName name, const Mat4& value) { Store(name, value); }
  void SetTexture(ShaderName name, Texture* value) { Store(name, Handle<Texture>(value)); }
  void Clear() { entries.clear(); }

  float GetFloat(ShaderName name) const { return GetVector(name).x; }
  Color GetColor(ShaderName name) const;
  Vec4 GetVector(ShaderName name) const;
  Mat4 GetMatrix(ShaderName name) const;
  Texture* GetTexture(ShaderName name) const;

  bool Has(ShaderName name) const;
  const std::vector<Entry>& Entries() const { return entries; }

private:
  void Store(ShaderName name, const Content& content);
  template <class T>
  T Get(ShaderName name, T otherwise) const;

  std::vector<Entry> entries;
};

}  // namespace engine
