/*
 * Stores shader inputs by hashed name in a short list, reads them from data, and hands them out by
 * kind. Numbers and colours are both kept as a Vec4, so either can be read as the other.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

namespace engine {
namespace {

void Read(ShaderValues& values, const Node& node, Reader& reader) {
  if (!node.IsMap()) node.Fail("Shader values are a map");
  for (const Node& entry : node.items) {
    const ShaderName name(entry.key);
    // The kind is told by how the text begins: a list or `#` is a colour, a letter is a texture's
    // name, and the rest, such as `-0.5`, is a number. `#` is tested first, as it is no letter
    // either.
    if (entry.IsList() || entry.Text().starts_with('#')) {
      values.Set(name, reader.Get<Color>(entry));
    } else if (!std::isalpha(static_cast<unsigned char>(entry.text[0]))) {
      values.Set(name, reader.Get<float>(entry));
    } else if (Texture* texture = Assets::Find<Texture>(entry.text)) {
      values.SetTexture(name, texture);
    } else {
      entry.Fail("There is no texture " + entry.text);
    }
  }
}

}  // namespace

void ShaderValues::Register(Registry& types) {
  types.Class<ShaderValues>("engine.ShaderValues").ReadWith(Read);
}

ShaderValues& ShaderValues::Globals() {
  static ShaderValues globals;
  return globals;
}

void ShaderValues::Store(ShaderName name, const Content& content) {
  // Replaces in place, so a name occurs once, and its new content may be of another kind.
  for (Entry& entry : entries) {
    if (entry.name != name) continue;
    entry.content = content;
    return;
  }
  entries.push_back({name, content});
}

template <class T>
T ShaderValues::Get(ShaderName name, T otherwise) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  // Content of another kind counts as not found: a texture read as a vector gives zeros.
  const T* found = entry == entries.end() ? nullptr : std::get_if<T>(&entry->content);
  return found ? *found : otherwise;
}

Color ShaderValues::GetColor(ShaderName name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vec4 ShaderValues::GetVector(ShaderName name) const { return Get(name, Vec4(0)); }
Mat4 ShaderValues::GetMatrix(ShaderName name) const { return Get(name, Mat4(0)); }
Texture* ShaderValues::GetTexture(ShaderName name) const { return Get(name, Handle<Texture>()); }

// Asks for the name alone, whatever kind its content is.
bool ShaderValues::Has(ShaderName name) const {
  return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

}  // namespace engine
