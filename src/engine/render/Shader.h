#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class ShaderVariant;

/// A `.glsl` file: what both stages share, then `#pragma vertex`, then `#pragma fragment`, which writes
/// `pixel`. It may `#include` other files and declare `varying`s.
class Shader : public Asset {
public:
  static void Register(Registry& types);

  explicit Shader(const std::string& source);
  ~Shader() override;

  /// Compiled on first use; throws when it is faulty. Needs GL.
  ShaderVariant& Variant(const std::vector<std::string>& defines);

private:
  std::string shared;
  std::string vertex;
  std::string fragment;
  std::map<std::vector<std::string>, std::unique_ptr<ShaderVariant>> variants;
};

}  // namespace engine
