#pragma once

#include <filesystem>
#include <vector>

#include "tools/models/Characters.h"

namespace tools {

/// Writes the vertex animation of walkers that come in crowds: "baked_anim_data_NAME" for each, and one
/// texture.
void BakeCrowd(const std::vector<models::Character>& crowd, const std::string& crowdName,
               const std::filesystem::path& folder);

/// Writes each king as a template of limbs under an animator, and the animation that they share.
void BakeKings(const std::vector<models::Character>& kings, const std::filesystem::path& folder);

}  // namespace tools
