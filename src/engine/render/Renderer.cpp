/*
 * Draws a frame: the jobs that waited for a renderer, then the cameras in the order of
 * Camera::All, then the overlay. A camera's meshes come from a DrawList and go straight to its
 * target or, with a finish, to a picture apart that full-screen passes turn into the final image.
 * LookAlong puts the view into `builtIns` before the meshes are drawn, and the shaders read it
 * from there. While `film` is set, Begin binds that texture where it would have bound the window.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/ShaderVariant.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"

namespace engine {
namespace {

/// Takes the place of the window for a photograph.
Handle<Texture> film;

// The first of three neighbouring vec4 inputs, 5 to 7, that carry an instance's matrix.
constexpr GLuint matrixInput = 5;
constexpr float overlayDepth = 10000;
constexpr int pixelsForAThread = 35'000;  // What it can draw at Medium in a sixtieth of a second.
constexpr int trianglesForAFlush = 4'000;
constexpr int haloShrink = 4;
constexpr double timeWrap = 7200;  // Seconds; keeps a shader's floats exact in a long sitting.

/// The passes of a camera's finish.
enum FinishPass { Gather, BlurAcross, BlurDown, Compose, ComposeAndSmooth };

Renderer* current = nullptr;
std::vector<std::pair<Handle<Texture>, Renderer::Job>> waitingJobs;

glm::ivec2 ScreenSize() { return {platform::Current().screen.width, platform::Current().screen.height}; }

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                             [name](const char* sign) { return name.find(sign) != name.npos; });
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Clear(Color color, GLbitfield buffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) {
  glClearColor(color.r, color.g, color.b, color.a);
  // glClear leaves depth alone while the mask is off, and a blended batch turns it off.
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

void SetDrawableState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours are expected to be multiplied by their alpha already.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Among drawables of one order, those that stand in the scene are drawn from the farthest, in the places
/// that they held: so a nearer sign lies over a farther one, and the rest keep their turns.
void DrawNearerLater(std::vector<Drawable*>& drawables, const Camera& camera) {
  // Needs the list sorted by order, since a run ends where the order changes. If A stands 3 away,
  // B stands nowhere and C stands 9 away, places 0 and 2 are noted, the keys -3 and -9 sort to -9,
  // -3, and the run becomes C, B, A.
  for (auto run = drawables.begin(); run != drawables.end();) {
    const auto end = std::ranges::find_if(run, drawables.end(), [&](const Drawable* each) {
      return each->SortingOrder() != (*run)->SortingOrder();
    });
    std::vector<std::pair<float, Drawable*>> standing;
    std::vector<std::size_t> places;
    for (auto each = run; each != end; ++each) {
      if (const std::optional<float> distance = (*each)->DistanceFrom(camera)) {
        standing.emplace_back(-*distance, *each);
        places.push_back(static_cast<std::size_t>(each - drawables.begin()));
      }
    }
    // Stable, so that drawables at one distance don't swap from frame to frame.
    std::ranges::stable_sort(standing, {}, &std::pair<float, Drawable*>::first);
    for (std::size_t i = 0; i < places.size(); ++i) drawables[places[i]] = standing[i].second;
    run = end;
  }
}

}  // namespace

struct Renderer::Storage {
  gl::VertexArray meshInputs;
  gl::VertexArray noInputs;
  gl::Buffer instances;
  bool software = IsSoftware();
};

Renderer::Renderer() : storage(std::make_unique<Storage>()) {
  current = this;
  if (!storage->software) return;
  const glm::ivec2 size = ScreenSize();
  const auto threads = static_cast<int>(std::thread::hardware_concurrency());
  // Eight threads allow 280,000 pixels: 640 by 360 (230,400) gets Medium, 1280 by 720 (921,600)
  // gets Low. Where the thread count is unknown it is 0, which leads to Low.
  quality = size.x * size.y <= threads * pixelsForAThread ? Quality::Medium : Quality::Low;
}

Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::Submit(Texture* target, Job job) {
  // Drops jobs whose target is gone as well as the earlier job for this one, so the list holds at
  // most one per target.
  std::erase_if(waitingJobs, [target](const auto& each) { return !each.first || each.first == target; });
  if (current) {
    job(*current);
  } else if (target) {
    waitingJobs.emplace_back(target, std::move(job));
  }
}

void Renderer::Blit(Texture& source, Texture& target, const Material& material, int pass) {
  // The job may run much later, so the source and material are held by handles and looked up again
  // then. The target can be a plain reference because DrawFrame checks its handle before it runs
  // the job.
  Submit(&target,
         [source = Handle(&source), &target, material = Handle(&material), pass](Renderer& renderer) {
           if (!source || !material) return;
           target.BindAsTarget();
           renderer.Cover(*source, *material, pass);
         });
}

void Renderer::DrawFrame() {
  statistics = {};
  // The list is emptied before the jobs run, so a job that submits another doesn't change the list
  // being walked.
  for (const auto& [target, job] : std::exchange(waitingJobs, {})) {
    if (target) job(*this);
  }

  const std::vector<Camera*> cameras = Camera::All();
  // If no camera is going to clear the window, the last frame would show through, so it is made
  // black here.
  if (std::ranges::none_of(cameras, [](const Camera* each) { return !each->target && each->clears; })) {
    Begin(nullptr);
    Clear({0, 0, 0, 1});
  }
  for (Camera* camera : cameras) Draw(*camera);
  DrawOverlay();
}

void Renderer::DrawOverlay() {
  const View view = Begin(nullptr);
  const DrawList list(view.worldToClip, OverlayLayer());
  LookAlong(Forward, view.worldToClip);
  // Meshes of the overlay must not be hidden by the depth that the cameras left. Colours stay, as
  // the overlay lies over them.
  if (!list.Batches().empty()) Clear({}, GL_DEPTH_BUFFER_BIT);
  DrawInOrder(list.Batches(), view);
}

void Renderer::LookAlong(Vec3 forward, const Mat4& worldToClip) {
  builtIns.Set("worldToClip", worldToClip);
  builtIns.Set("viewForward", Vec4(forward, 0));
  // Wrapped as a double and narrowed afterwards: at 7205 seconds shaders read 5.
  builtIns.Set("time", static_cast<float>(std::fmod(Time::Now(), timeWrap)));
}

void Renderer::ReleaseShaderCompiler() { glReleaseShaderCompiler(); }

Bitmap Renderer::Photograph() {
  Texture target;
  target.MakeTarget(ScreenSize(), true);
  film = &target;
  DrawFrame();
  // Has to happen while `target` is alive, since Begin finds it through `film` once more.
  return ReadFrame();
}

Bitmap Renderer::ReadFrame() {
  // Begin is called for its binding too: glReadPixels reads from whatever framebuffer is bound.
  const glm::ivec2 size = Begin(nullptr).size;
  Bitmap frame(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  for (glm::u8vec4& pixel : frame.pixels) pixel.a = 255;
  // GL gives the bottom row first.
  frame.FlipRows();
  return frame;
}

View Renderer::Begin(const Camera* camera) {
  if (camera && camera->target) {
    camera->target->BindAsTarget();
    return {camera, camera->WorldToClip(), camera->target->Size()};
  }
  // Without a camera one unit is one pixel, with the origin in the lower left corner, and depths
  // from -10000 to 10000 are kept.
  const glm::ivec2 size = ScreenSize();
  film ? film->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  return {camera,
          camera ? camera->WorldToClip()
                 : glm::orthoLH_NO<float>(0, size.x, 0, size.y, -overlayDepth, overlayDepth),
          size};
}

void Renderer::Draw(Camera& camera) {
  const DrawList list(camera.WorldToClip(), camera.layers, camera.replacement);
  if (camera.cached && camera.target) {
    const std::size_t fingerprint = list.Fingerprint();
    // The exchange compares and records at once. When the list is the same as last time, the
    // target still holds its picture and nothing is drawn.
    if (std::exchange(camera.drawnFingerprint, fingerprint) == fingerprint) return;
  }
  LookAlong(camera.Owner().Rotation() * Forward, camera.WorldToClip());
  if (camera.finish) return DrawFinished(camera, list);

  const View view = Begin(&camera);
  if (camera.clears) {
    Clear(camera.background);
  } else if (!list.Batches().empty()) {
    // A camera that doesn't clear keeps the colours beneath it, but its meshes start with fresh
    // depth and so cover what was drawn before.
    Clear({}, GL_DEPTH_BUFFER_BIT);
  }
  DrawInOrder(list.Batches(), view);
}

void Renderer::DrawFinished(Camera& camera, const DrawList& list) {
  // The halo divisor grows with the height divided by 960, rounded to the nearest whole: 1080 rows
  // are divided by 4 and 2160 by 8, and both give 270.
  const glm::ivec2 size = camera.PixelSize();
  // Halos keep their size on screen however many pixels it has.
  const glm::ivec2 haloSize = max(size / (haloShrink * std::max(1, (size.y + 480) / 960)), 1);
  // Relies on the order of Quality: Low is 0, Medium 1 and High 2, so a width of 1000 becomes
  // 1000, 1500 or 2000.
  camera.picture.MakeTarget(size * (2 + static_cast<int>(quality)) / 2, true);
  camera.halos.MakeTarget(haloSize, false);
  camera.spare.MakeTarget(haloSize, false);

  camera.picture.BindAsTarget();
  // Alpha is how much a pixel shines, so the background starts with none.
  Clear(camera.background.WithAlpha(0));
  // The count runs on through the whole frame, so what earlier cameras drew is left out here.
  int flushedAt = statistics.triangles;
  for (const DrawList::Batch& batch : list.Batches()) {
    Draw(batch, true);
    // A software renderer's threads sit idle until a flush: let them fill pixels while this one places
    // vertices.
    if (storage->software && statistics.triangles - flushedAt >= trianglesForAFlush) {
      glFlush();
      flushedAt = statistics.triangles;
    }
  }

  // A pass can't read the texture it writes to, hence the second one: the picture is gathered into
  // `halos`, blurred across into `spare`, and blurred down back into `halos`.
  camera.halos.BindAsTarget();
  Cover(camera.picture, *camera.finish, Gather);
  camera.spare.BindAsTarget();
  Cover(camera.halos, *camera.finish, BlurAcross);
  camera.halos.BindAsTarget();
  Cover(camera.spare, *camera.finish, BlurDown);

  const View view = Begin(&camera);
  Clear({}, GL_DEPTH_BUFFER_BIT);
  // Set before Cover, which supplies just `source` and leaves the rest of the inputs to
  // `builtIns`.
  builtIns.SetTexture("halos", &camera.halos);
  Cover(camera.picture, *camera.finish, quality == Quality::Low ? ComposeAndSmooth : Compose);
  // The meshes are in the picture already, so no batches are passed and the drawables all lie over
  // them, whatever their sorting orders.
  DrawInOrder({}, view);
}

// Merges two lists, both sorted by order; at a tie the batches go first. Batches of 0, 0 and 5
// with drawables of 0 and 3 come out as both batches of 0, the two drawables, then the batch of 5.
void Renderer::DrawInOrder(std::span<const DrawList::Batch> batches, View view) {
  std::vector<Drawable*> drawables;
  // A replacement material is for meshes, so such a camera shows no drawables. The overlay has no
  // camera and does show them.
  if (!view.camera || !view.camera->replacement) {
    std::ranges::copy_if(Drawable::All(), std::back_inserter(drawables),
                         [&](const Drawable* each) { return each->IsSeenBy(view.camera); });
  }
  std::ranges::stable_sort(drawables, {}, &Drawable::SortingOrder);
  if (view.camera) DrawNearerLater(drawables, *view.camera);

  auto batch = batches.begin();
  for (Drawable* drawable : drawables) {
    while (batch != batches.end() && batch->sortingOrder <= drawable->SortingOrder()) Draw(*batch++, true);
    // Repeated for each drawable, because a batch or another drawable may have changed the state
    // in between.
    SetDrawableState();
    drawable->Draw(view);
  }
  while (batch != batches.end()) Draw(*batch++, true);
  statistics.drawCalls += view.drawCalls;
}

void Renderer::Draw(Mesh& mesh, const Material& material) {
  // The three axes with zero offsets are the identity matrix, which leaves the mesh where its
  // vertices are. No renderer is involved, so the material's own values stand in for the block.
  Draw({.mesh = &mesh,
        .material = &material,
        .pass = &material.passes.at(0),
        .block = &material.values,
        .count = 1,
        .instances = {Vec4(Right, 0), Vec4(Up, 0), Vec4(Forward, 0)}},
       false);
  // The caller is in the middle of drawing a Drawable and gets back the state it started with.
  SetDrawableState();
}

void Renderer::Draw(const DrawList::Batch& batch, bool testDepth) {
  const Material::Pass& pass = *batch.pass;
  Switch(GL_DEPTH_TEST, testDepth);
  glDepthFunc(GL_LEQUAL);
  // Blended surfaces are hidden by nearer solid ones but write no depth, so they don't hide what
  // is drawn after them.
  glDepthMask(!pass.blend);
  Switch(GL_CULL_FACE, !pass.twoSided);
  // Mirroring turns a triangle's winding around, so the front face is swapped to match.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  Switch(GL_BLEND, pass.blend);
  // Alpha holds how much a pixel shines, which a blended pass can only cover.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);

  // Kept at 0.01 or more, even for a flat mesh, so that shaders never get zero or less.
  builtIns.Set("meshTop", std::max(batch.mesh->LocalBounds().max.y, 0.01f));
  // The first holder of a name wins: a block beats the material, and either beats a built-in
  // value.
  pass.Variant().Use({batch.block, &batch.material->values, &builtIns}, blank);

  // The order here is the layout of the instance data: three vec4s of matrix, then one for each
  // instance input. With two such inputs an instance takes 80 bytes, and the first of them starts
  // at byte 48.
  std::vector<GLuint> inputs{matrixInput, matrixInput + 1, matrixInput + 2};
  for (const ShaderVariant::Input& input : pass.Variant().InstanceInputs()) inputs.push_back(input.location);
  glBindVertexArray(storage->meshInputs.Name());
  batch.mesh->Bind();  // First, since an instance input may have taken the place of one that is unused.
  glBindBuffer(GL_ARRAY_BUFFER, storage->instances.Name());
  gl::Upload(GL_ARRAY_BUFFER, batch.instances, GL_STREAM_DRAW);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    gl::Input(inputs[i], 4, GL_FLOAT, static_cast<GLsizei>(inputs.size() * sizeof(Vec4)), i * sizeof(Vec4));
    // Moves on once per instance, not once per vertex.
    glVertexAttribDivisor(inputs[i], 1);
  }

  batch.mesh->Draw(pass.faces, batch.count);
  ++statistics.drawCalls;
  statistics.triangles += batch.mesh->TriangleCount(pass.faces) * batch.count;

  // The vertex array is shared by all meshes and remembers its inputs, so those of this shader are
  // switched off before another one uses it.
  for (const GLuint input : inputs) {
    glVertexAttribDivisor(input, 0);
    glDisableVertexAttribArray(input);
  }
  glBindVertexArray(0);
}

// Fills the bound target with one triangle. It has no vertex data, so the vertex stage must work
// out the three corners by itself.
void Renderer::Cover(Texture& source, const Material& material, int pass) {
  SetDrawableState();
  // The pass replaces what was there, alpha included.
  glDisable(GL_BLEND);
  builtIns.SetTexture("source", &source);
  material.passes.at(pass).Variant().Use({&material.values, &builtIns}, blank);
  glBindVertexArray(storage->noInputs.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++statistics.drawCalls;
}

}  // namespace engine
