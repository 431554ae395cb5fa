/*
 * Finds the two asset folders and hands them to the engine, failing at the start if either is
 * absent.
 */
#include "app/AssetFolders.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "platform/Folders.h"

namespace app {

std::filesystem::path SourceFolder() { return HARROWBY_SOURCE_FOLDER; }

void AddAssetFolders() {
  const std::filesystem::path home = platform::ExecutablePath().parent_path();
  // An "assets" folder beside the program decides it; "generated" is looked for beside the program
  // in both cases.
  const bool installed = std::filesystem::exists(home / "assets");
  for (const auto& folder : {(installed ? home : SourceFolder()) / "assets", home / "generated"}) {
    if (!is_directory(folder))
      throw std::runtime_error("The assets are missing: there is no " + folder.string());
    engine::Assets::AddFolder(folder);
  }
}

}  // namespace app
