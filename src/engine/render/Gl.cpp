/*
 * Wraps the creation and deletion of GL objects, vertex input setup and the building of shader
 * programs. Program compiles and attaches both stages before it links them, and its first call to
 * Name creates the GL program. A failure in either step throws with the driver's log.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace engine::gl {
namespace {

// GLSL wants the version line before everything else, so this is always the first piece of a
// shader.
constexpr const char* preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

void Attach(GLuint program, GLenum stage, const std::string& source, std::string_view label) {
  const GLuint shader = glCreateShader(stage);
  const std::array<const char*, 2> pieces{preamble, source.c_str()};
  // Without lengths, GL reads each piece up to its terminating null.
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.

  // The shader can still be queried because the program it is attached to keeps it alive.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(
      fmt::format("{} ({} stage): {}", label, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data()));
}

}  // namespace

void Input(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalised: an unsigned byte of 255 arrives as 1.0, and signed
  // types span -1 to 1. GL records the array buffer bound at this moment, so bind it first.
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, Offset(offset));
}

GLuint Create(Kind kind) {
  // GL never hands out 0 as a name, which lets Object use it for "not made yet".
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
}

Program::Program(std::string_view label, const std::string& vertexSource, const std::string& fragmentSource) {
  Attach(Name(), GL_VERTEX_SHADER, vertexSource, label);
  Attach(Name(), GL_FRAGMENT_SHADER, fragmentSource, label);
  glLinkProgram(Name());

  GLint linked = GL_FALSE;
  glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(Name(), log.size(), nullptr, log.data());
  // The member `program` is already constructed, so throwing here or in Attach still deletes the
  // GL program.
  throw std::runtime_error(fmt::format("{}: {}", label, log.data()));
}

}  // namespace engine::gl
