#include "engine/render/Drawable.h"

namespace engine {
namespace {

std::vector<Drawable*>& Living() {
  // Never destroyed: scenes and assets that outlive `main` still sign off here.
  static auto* drawables = new std::vector<Drawable*>;
  return *drawables;
}

}  // namespace

Drawable::Drawable() { Living().push_back(this); }
Drawable::Drawable(const Drawable&) : Drawable() {}
Drawable::~Drawable() { std::erase(Living(), this); }

const std::vector<Drawable*>& Drawable::All() { return Living(); }

}  // namespace engine
