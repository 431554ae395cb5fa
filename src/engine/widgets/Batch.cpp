/*
 * Draws what a painter has gathered: the vertices go up together, and each run then draws its own
 * stretch of them with the textured or the plain program. The GL objects sit in one `Pipeline`,
 * made at the first batch that has runs, so a context must be current by then. Afterwards depth
 * writing is on, depth testing off and no vertex array bound, whatever the state was before.
 */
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
uniform mat4 toClip;
out vec2 point;
flat out vec4 tint;
void main() {
  gl_Position = toClip * vec4(position, 0.0, 1.0);
  point = uv;
  tint = color;
})";

constexpr const char* texturedShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, point) * tint; })";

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
    // The numbers 0, 1 and 2 must match the locations in the vertex shader.
    gl::Input(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Input(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Input(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  }

  gl::Program textured{"textured widgets", vertexShader, texturedShader};
  gl::Program plain{"plain widgets", vertexShader, plainShader};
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
  // Widgets may be hidden by what is already in the depth buffer, but leave no depth of their own,
  // so those in one plane do not hide each other.
  glDepthMask(GL_FALSE);

  int first = 0;
  for (const Painter::Run& run : painter.Runs()) {
    gl::Program& program = run.texture ? pipeline.textured : pipeline.plain;
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    if (run.texture) run.texture->Bind(0);
    glDrawArrays(GL_TRIANGLES, first, run.count);
    // Runs lie end to end in the buffer: after one of 6 vertices, the next starts at 6.
    first += run.count;
    ++view.drawCalls;
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace engine
