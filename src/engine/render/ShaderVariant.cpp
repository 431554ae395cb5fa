/*
 * Lists the inputs that a linked program really uses, and fills its uniforms from the given
 * sources before a draw. The renderer asks for the instance inputs to lay out its instance data.
 */
#include "engine/render/ShaderVariant.h"

#include <algorithm>
#include <array>

namespace engine {

ShaderVariant::ShaderVariant(std::string_view label, const std::string& vertexSource,
                             const std::string& fragmentSource)
    : program(label, vertexSource, fragmentSource) {
  std::array<char, 64> name{};
  GLint count = 0, size = 0;
  GLenum type = 0;

  glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0; i < count; ++i) {
    glGetActiveUniform(program.Name(), i, name.size(), nullptr, &size, &type, name.data());
    uniforms.push_back({name.data(), program.Uniform(name.data()), type});
  }
  glGetProgramiv(program.Name(), GL_ACTIVE_ATTRIBUTES, &count);
  for (int i = 0; i < count; ++i) {
    glGetActiveAttrib(program.Name(), i, name.size(), nullptr, &size, &type, name.data());
    // The other attributes belong to the mesh and are bound by it.
    if (name[0] != '_') continue;
    instanceInputs.push_back({name.data(), glGetAttribLocation(program.Name(), name.data()), type});
  }
}

const ShaderValues& ShaderVariant::Holder(ShaderName name, Sources sources) {
  for (const ShaderValues* source : sources) {
    if (source->Has(name)) return *source;
  }
  // Returned even if the globals lack the name as well; their getters then give zeros or no
  // texture.
  return ShaderValues::Globals();
}

void ShaderVariant::Use(Sources sources, Texture& blank) {
  program.Use();
  int unit = 0;
  for (const auto& [name, location, type] : uniforms) {
    const ShaderValues& values = Holder(name, sources);
    // Read for each uniform, though matrices and textures ignore it. Shorter types take the
    // leading components.
    const Vec4 vector = values.GetVector(name);
    switch (type) {
      case GL_FLOAT: glUniform1f(location, vector.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(location, 1, &vector.x); break;
      case GL_FLOAT_MAT4: glUniformMatrix4fv(location, 1, GL_FALSE, &values.GetMatrix(name)[0].x); break;
      default:
        // Any type not listed above is taken for a sampler. Each takes the next texture unit, even
        // for the blank, so that no sampler reads a texture left there by an earlier draw.
        Texture* texture = values.GetTexture(name);
        (texture ? *texture : blank).Bind(unit);
        glUniform1i(location, unit++);
    }
  }
}

bool ShaderVariant::HasUniform(ShaderName name) const {
  return std::ranges::find(uniforms, name, &Input::name) != uniforms.end();
}

}  // namespace engine
