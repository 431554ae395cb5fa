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

void Texture::SetPixels(Bitmap bitmap) {
  pixels = std::move(bitmap);
  width = pixels.width;
  height = pixels.height;
  target = false;
  storage.reset();
}

void Texture::Patch(glm::ivec2 corner, const Bitmap& patch) {
  if (target || corner.x < 0 || corner.y < 0 || corner.x + patch.width > width ||
      corner.y + patch.height > height) {
    throw std::out_of_range("The patch does not fit in the texture");
  }
  if (patch.pixels.empty()) return;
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

void Texture::MakeTarget(glm::ivec2 newSize, bool withDepth) {
  if (IsTarget() && Size() == newSize && depth == withDepth) return;
  SetPixels({});
  width = newSize.x;
  height = newSize.y;
  depth = withDepth;
  target = true;
}

Texture::Storage& Texture::Allocated() {
  if (storage) return *storage;
  storage = std::make_unique<Storage>();
  glBindTexture(GL_TEXTURE_2D, storage->texture.Name());
  if (target && channels == 2) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, width, height, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  storage->staleTo = pixels.height;

  const GLint sharpness = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sharpness);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Mipmap ? GL_LINEAR_MIPMAP_LINEAR : sharpness);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return *storage;
}

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Storage& gpu = Allocated();
  glBindTexture(GL_TEXTURE_2D, gpu.texture.Name());
  if (gpu.staleTo == 0 && gpu.patches.empty()) return;
  if (gpu.staleTo > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, gpu.staleFrom, width, gpu.staleTo - gpu.staleFrom, GL_RGBA,
                    GL_UNSIGNED_BYTE, &pixels.At(0, gpu.staleFrom));
    // The glyph atlas alone would hold sixteen megabytes twice over.
    pixels = {};
  }
  for (const auto& [corner, patch] : gpu.patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, patch.width, patch.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.pixels.data());
  }
  gpu.patches.clear();
  if (filter == Filter::Mipmap) glGenerateMipmap(GL_TEXTURE_2D);
  gpu.staleFrom = gpu.staleTo = 0;
}

void Texture::BindAsTarget() {
  if (!IsTarget()) throw std::logic_error("The texture is not a render target");
  Storage& gpu = Allocated();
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
  if (target) storage.reset();
}

Bitmap Texture::ReadBack() {
  if (!target && (!storage || !pixels.pixels.empty())) return pixels;
  Bitmap bitmap(width, height);
  gl::Framebuffer reading;
  if (target) {
    BindAsTarget();
  } else {
    Bind(0);
    glBindFramebuffer(GL_FRAMEBUFFER, reading.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage->texture.Name(), 0);
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // A picture was sent top row first, and so comes back that way.
  if (target) bitmap.FlipRows();
  return bitmap;
}

}  // namespace engine
