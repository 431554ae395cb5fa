/*
 * Loads `.glsl` files, pastes in their includes and cuts the text into a shared part and two
 * stages. Nothing is compiled until Variant is asked for a list of defines; the result is then
 * kept under that list.
 */
#include "engine/render/Shader.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/render/ShaderVariant.h"

namespace engine {
namespace {

std::string WithIncludes(const std::string& source) {
  constexpr std::string_view opening = "#include \"";
  std::string whole;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(opening)) {
      // Included text may include more. For `#include "a/b.glsl"` the name starts at 10 and the
      // last quote is at 18, so 8 letters are taken.
      whole += WithIncludes(Assets::Bytes(line.substr(opening.size(), line.rfind('"') - opening.size())));
    } else {
      whole += line + '\n';
    }
  }
  return whole;
}

}  // namespace

void Shader::Register(Registry& types) {
  types.Class<Shader, Asset>("engine.Shader");
  Assets::AddImporter<Shader>(".glsl", [](const std::filesystem::path& file) {
    std::ostringstream source;
    source << std::ifstream(file).rdbuf();
    return std::make_unique<Shader>(source.str());
  });
}

Shader::Shader(const std::string& source) {
  const std::string whole = WithIncludes(source);
  const std::size_t vertexAt = whole.find("#pragma vertex");
  // Without a vertex stage this search starts at npos and fails too, so one check covers both
  // stages and their order.
  const std::size_t fragmentAt = whole.find("#pragma fragment", vertexAt);
  if (fragmentAt == std::string::npos)
    throw AssetError("A shader needs a vertex stage, then a fragment stage");
  shared = whole.substr(0, vertexAt);
  vertex = whole.substr(vertexAt, fragmentAt - vertexAt);
  fragment = whole.substr(fragmentAt);
}

Shader::~Shader() = default;

ShaderVariant& Shader::Variant(const std::vector<std::string>& defines) {
  // The order of the defines is part of the key. If compiling throws, the entry stays empty and
  // the next call tries again.
  std::unique_ptr<ShaderVariant>& variant = variants[defines];
  if (variant) return *variant;
  std::string common;
  for (const std::string& define : defines) common += "#define " + define + '\n';
  common += shared;
  variant = std::make_unique<ShaderVariant>(name, "#define varying out\n" + common + vertex,
                                            "#define varying in\nout vec4 pixel;\n" + common + fragment);
  return *variant;
}

}  // namespace engine
