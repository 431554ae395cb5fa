#include "engine/widgets/Batch.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float coverage;
uniform mat4 toClip;
out vec2 point;
flat out vec4 tint;
flat out float fromCoverage;
void main() {
  gl_Position = toClip * vec4(position, 0.0, 1.0);
  point = uv;
  tint = color;
  fromCoverage = coverage;
})";

constexpr const char* texturedShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, point) * tint; })";

/// Type beside pictures: its coverage is read in all four channels.
constexpr const char* mixedShader = R"(
uniform sampler2D picture;
uniform sampler2D coverage;
in vec2 point;
flat in vec4 tint;
flat in float fromCoverage;
out vec4 result;
void main() { result = (fromCoverage > 0.5 ? texture(coverage, point) : texture(picture, point)) * tint; })";

/// Backdrops cover the whole screen, and a software renderer pays for every texel it reads.
constexpr const char* plainShader = R"(
flat in vec4 tint;
out vec4 result;
void main() { result = tint; })";

struct Pipeline {
  Pipeline() {
    using Vertex = Painter::Vertex;
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    gl::Input(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Input(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Input(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::Input(3, 1, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, coverage));
  }

  gl::Program textured{"textured widgets", vertexShader, texturedShader};
  gl::Program plain{"plain widgets", vertexShader, plainShader};
  gl::Program mixed{"type among pictures", vertexShader, mixedShader};
  gl::VertexArray layout;
  gl::Buffer vertices;
};

}  // namespace

void DrawBatch(const Painter& painter, const Mat4& toClip, bool depthTest, View& view) {
  if (painter.Runs().empty()) return;
  static Pipeline pipeline;

  glBindVertexArray(pipeline.layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, pipeline.vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(painter.Vertices()).size_bytes()),
               painter.Vertices().data(), GL_STREAM_DRAW);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);

  int first = 0;
  for (const Painter::Run& run : painter.Runs()) {
    const bool both = run.texture && run.coverage;
    gl::Program& program = both                          ? pipeline.mixed
                           : run.texture || run.coverage ? pipeline.textured
                                                         : pipeline.plain;
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    if (both) {
      glUniform1i(program.Uniform("picture"), 0);
      glUniform1i(program.Uniform("coverage"), 1);
      run.coverage->Bind(1);
    }
    if (run.texture || run.coverage) (run.texture ? run.texture : run.coverage)->Bind(0);
    glDrawArrays(GL_TRIANGLES, first, run.count);
    first += run.count;
    ++view.drawCalls;
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace engine
