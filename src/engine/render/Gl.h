#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

/// Owners of GL objects, for the source files of the engine that draw.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

/// A GL object that is made on first use, so that whatever holds one can live without GL.
template <Kind kind>
class Object {
public:
  Object() = default;
  Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Object() {
    if (name != 0) Delete(kind, name);
  }

  bool Exists() const { return name != 0; }
  GLuint Name() {
    if (name == 0) name = Create(kind);
    return name;
  }

private:
  GLuint name = 0;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using Texture = Object<Kind::Texture>;
using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;

/// Fills the buffer that is bound to `target`.
template <class T>
void Upload(GLenum target, const std::vector<T>& items, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// A byte offset into a bound buffer, as the pointer that GL takes it as.
inline const void* Offset(std::size_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL names a place in a bound buffer this way.
  return reinterpret_cast<const void*>(bytes);
}

/// Feeds vertex input `index` from the bound array buffer: `count` values of `type` at `offset` in
/// every `stride` bytes. Whole-number types reach the shader scaled to 0 to 1.
void Input(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset);

/// A linked shader program. Its sources are given without the version and precision lines.
class Program {
public:
  /// Throws, naming `label`, when a stage does not compile or the two do not link.
  Program(std::string_view label, const std::string& vertexSource, const std::string& fragmentSource);

  GLuint Name() { return program.Name(); }
  void Use() { glUseProgram(Name()); }
  GLint Uniform(const char* name) { return glGetUniformLocation(Name(), name); }

private:
  Object<Kind::Program> program;
};

}  // namespace engine::gl
