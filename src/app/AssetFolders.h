#pragma once

#include <filesystem>

namespace app {

/// The checkout that this program was built from.
std::filesystem::path SourceFolder();

/// Makes the game's assets known: the "assets" and "generated" folders beside the program. A program that is
/// still in its build folder takes the first from the checkout. Throws when either is missing.
void AddAssetFolders();

}  // namespace app
