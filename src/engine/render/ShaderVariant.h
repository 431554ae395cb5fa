#pragma once

#include <initializer_list>

#include "engine/render/Gl.h"
#include "engine/render/ShaderValues.h"

namespace engine {

/// A compiled shader, and the inputs that it turned out to use.
class ShaderVariant {
public:
  struct Input {
    ShaderName name;
    GLint location = 0;
    GLenum type = 0;
  };
  /// Where to look for values, in order.
  using Sources = std::initializer_list<const ShaderValues*>;

  ShaderVariant(std::string_view label, const std::string& vertexSource, const std::string& fragmentSource);

  /// The first source that has the name, or else the globals.
  static const ShaderValues& Holder(ShaderName name, Sources sources);

  /// Makes it the current program and sets every uniform. `blank` stands in for a missing texture.
  void Use(Sources sources, Texture& blank);
  bool HasUniform(ShaderName name) const;
  /// The vertex inputs named `_LikeThis`: values that may differ among the instances of one draw call.
  const std::vector<Input>& InstanceInputs() const { return instanceInputs; }

private:
  gl::Program program;
  std::vector<Input> uniforms;
  std::vector<Input> instanceInputs;
};

}  // namespace engine
