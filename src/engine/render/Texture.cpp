/*
 * Moves pictures from memory to the driver and gives render targets their framebuffers. GL objects
 * are made on the first bind, so a texture can be filled without GL. Bind sends the pixels and
 * then frees them; later patches queue up until the next Bind, and a taller size is noticed there
 * too. A target has no pixels in memory, and its content lives in the driver alone.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Gl.h"

namespace engine {

struct Texture::Storage {
  gl::Texture texture;
  gl::Framebuffer framebuffer;
  gl::Renderbuffer depth;
  int staleFrom = 0;  ///< The rows that were patched since the last upload.
  int staleTo = 0;
  int height = 0;  ///< What the driver's copy holds.
  /// What was patched since the pixels went to the driver, which were let go then.
  std::vector<std::pair<glm::ivec2, Bitmap>> patches;
};

void Texture::Register(Registry& types) {
  types.Class<Texture, Asset>("engine.Texture")
      .Field("width", &Texture::width)
      .Field("height", &Texture::height)
      .Field("depth", &Texture::depth)
      .Field("channels", &Texture::channels);
  Assets::AddImporter<Texture>(".png", [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::make_unique<Texture>(Bitmap::DecodePng(std::string(std::istreambuf_iterator<char>(in), {})));
  });
}

Texture::Texture() = default;
Texture::Texture(Bitmap bitmap, Filter filter) : filter(filter) { SetPixels(std::move(bitmap)); }
Texture::~Texture() = default;

// Dropping the storage makes the next bind build new GL objects for the new size.
void Texture::SetPixels(Bitmap bitmap) {
  pixels = std::move(bitmap);
  width = pixels.width;
  height = pixels.height;
  target = false;
  storage.reset();
}

void Texture::Patch(glm::ivec2 corner, const Bitmap& patch) {
  // A patch may touch the far edges: one 4 wide fits at 12 in a width of 16, but not at 13.
  if (target || corner.x < 0 || corner.y < 0 || corner.x + patch.width > width ||
      corner.y + patch.height > height) {
    throw std::out_of_range("The patch does not fit in the texture");
  }
  if (patch.pixels.empty()) return;
  // The pixels have gone to the driver, so the storage exists. The patch is copied into it and
  // waits for Bind.
  if (pixels.pixels.empty()) {
    storage->patches.emplace_back(corner, patch);
    return;
  }
  for (int y = 0; y < patch.height; ++y) {
    std::copy_n(&patch.At(0, y), patch.width, &pixels.At(corner.x, corner.y + y));
  }
  if (!storage) return;
  storage->staleFrom = storage->staleTo == 0 ? corner.y : std::min(storage->staleFrom, corner.y);
  storage->staleTo = std::max(storage->staleTo, corner.y + patch.height);
}

void Texture::Grow(int newHeight) {
  if (target || newHeight < height) throw std::logic_error("A texture grows only taller, and not a target");
  // Pixels still in memory get zeroed rows at the end; the width stays, so the old rows keep their
  // places. Once the driver holds them, just the height changes, and Bind sees the difference.
  if (!storage || !pixels.pixels.empty()) {
    pixels.pixels.resize(static_cast<std::size_t>(width) * newHeight);
    pixels.height = newHeight;
  }
  height = newHeight;
}

void Texture::MakeTarget(glm::ivec2 newSize, bool withDepth) {
  // An unchanged target keeps its GL objects and its picture, which makes it cheap to call this
  // every frame.
  if (IsTarget() && Size() == newSize && depth == withDepth) return;
  // Goes first, since it resets the size and the target flag that are set below.
  SetPixels({});
  width = newSize.x;
  height = newSize.y;
  depth = withDepth;
  target = true;
}

namespace {

GLenum FormatOf(int channels) { return channels == 1 ? GL_RED : channels == 2 ? GL_RG : GL_RGBA; }

/// Of a one-channel picture: the red of each pixel.
std::vector<std::uint8_t> Reds(const glm::u8vec4* from, std::size_t count) {
  std::vector<std::uint8_t> reds(count);
  for (std::size_t i = 0; i < count; ++i) reds[i] = from[i].r;
  return reds;
}

void Send(int channels, glm::ivec2 corner, int width, int rows, const glm::u8vec4* from) {
  // GL expects rows to start at multiples of 4 bytes unless told otherwise. A one-channel row 5
  // wide has 5 bytes, and GL would step 8 to the next one.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The rows must lie one after another with no gap, each `width` pixels long.
  const auto count = static_cast<std::size_t>(width) * rows;
  const std::vector<std::uint8_t> reds = channels == 1 ? Reds(from, count) : std::vector<std::uint8_t>{};
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, rows, channels == 1 ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, channels == 1 ? static_cast<const void*>(reds.data()) : from);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

Texture::Storage& Texture::Allocated() {
  if (storage) return *storage;
  storage = std::make_unique<Storage>();
  glBindTexture(GL_TEXTURE_2D, storage->texture.Name());
  // Pictures in memory have four channels, so they are stored as either one or four. A target can
  // have two as well.
  const int stored = target ? channels : channels == 1 ? 1 : 4;
  const GLenum format = stored == 1 ? GL_R8 : stored == 2 ? GL_RG8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, FormatOf(stored),
               GL_UNSIGNED_BYTE, nullptr);
  // Marks the whole picture as unsent. A target has no pixels, so this is 0, which means nothing
  // to send.
  storage->staleTo = pixels.height;
  storage->height = height;
  SetSampling();
  return *storage;
}

// Works on the texture that is bound, so callers bind theirs first.
void Texture::SetSampling() const {
  const GLint sharpness = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sharpness);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Mipmap ? GL_LINEAR_MIPMAP_LINEAR : sharpness);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Green, blue and alpha repeat the red, so shaders see the one channel in all four. Targets are
  // left as they are.
  if (!target && channels == 1) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

// The pixels are no longer in memory, so the old texture is the source. Growing from 512 rows to
// 1024 sends 512 empty rows at row 512, then copies rows 0 to 511 from the old texture.
void Texture::Taller(Storage& gpu) {
  // The rows the driver holds are copied across, through a framebuffer that reads the old texture.
  const int stored = channels == 1 ? 1 : 4;
  gl::Texture grown;
  glBindTexture(GL_TEXTURE_2D, grown.Name());
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(stored == 1 ? GL_R8 : GL_RGBA8), width, height, 0,
               FormatOf(stored), GL_UNSIGNED_BYTE, nullptr);
  const std::vector<glm::u8vec4> clear(static_cast<std::size_t>(width) * (height - gpu.height));
  Send(channels, {0, gpu.height}, width, height - gpu.height, clear.data());
  GLint drawing = 0;
  // A texture may be bound in the middle of drawing to a target, so the framebuffer in use is
  // noted and put back.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  gl::Framebuffer reading;
  glBindFramebuffer(GL_FRAMEBUFFER, reading.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture.Name(), 0);
  // Reads from the framebuffer, which holds the old texture, and writes to the bound texture, the
  // new one.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, gpu.height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  gpu.texture = std::move(grown);
  gpu.height = height;
  // Sampling settings belong to a texture object, and this one is new.
  SetSampling();
}

void Texture::Bind(int unit) {
  // The unit is chosen first, because the allocation and uploads below act on the texture bound to
  // the active unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  Storage& gpu = Allocated();
  glBindTexture(GL_TEXTURE_2D, gpu.texture.Name());
  // Comes before the patches, which may lie in the new rows.
  if (gpu.height != height) Taller(gpu);
  if (gpu.staleTo == 0 && gpu.patches.empty()) return;
  if (gpu.staleTo > 0) {
    Send(channels, {0, gpu.staleFrom}, width, gpu.staleTo - gpu.staleFrom, &pixels.At(0, gpu.staleFrom));
    // The glyph atlas alone would hold its megabytes twice over.
    pixels = {};
  }
  // Sent after the picture, in the order they came, so that the latest wins where they overlap.
  for (const auto& [corner, patch] : gpu.patches)
    Send(channels, corner, patch.width, patch.height, patch.pixels.data());
  gpu.patches.clear();
  // The smaller levels are made from the full size, so this waits until all of it has been sent.
  if (filter == Filter::Mipmap) glGenerateMipmap(GL_TEXTURE_2D);
  gpu.staleFrom = gpu.staleTo = 0;
}

void Texture::BindAsTarget() {
  if (!IsTarget()) throw std::logic_error("The texture is not a render target");
  Storage& gpu = Allocated();
  // Asked before Name() is used: it tells the first binding, which has to attach the texture and
  // depth, from later ones, which need no more than the binding and viewport.
  const bool attached = gpu.framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.Name());
  glViewport(0, 0, width, height);
  if (attached) return;

  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture.Name(), 0);
  if (!depth) return;
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth.Name());
}

void Texture::LetGo() {
  // A target can be drawn again, and its size is kept for that. A picture stays, since the driver
  // may hold the sole copy.
  if (target) storage.reset();
}

Bitmap Texture::ReadBack() {
  // A picture still in memory is returned without touching GL.
  if (!target && (!storage || !pixels.pixels.empty())) return pixels;
  Bitmap bitmap(width, height);
  gl::Framebuffer reading;
  if (target) {
    BindAsTarget();
  } else {
    // Brings the driver's copy up to date first, with waiting patches and new rows.
    Bind(0);
    glBindFramebuffer(GL_FRAMEBUFFER, reading.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage->texture.Name(), 0);
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  if (!target && channels == 1) {
    // The framebuffer ignores the repeated red that shaders see: a value of 200 is read as (200,
    // 0, 0, 255) and becomes 200 in all four channels again.
    for (glm::u8vec4& pixel : bitmap.pixels) pixel = glm::u8vec4(pixel.r);
  }
  // A picture was sent top row first, and so comes back that way.
  if (target) bitmap.FlipRows();
  return bitmap;
}

}  // namespace engine
