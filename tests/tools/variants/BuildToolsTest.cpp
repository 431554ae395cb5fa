/*
 * Runs the build tools on real files in a temporary project and reads back what is left on disk
 * and in the log. The fixture points the shared BuildToolUtils::dataPath at that project's assets
 * folder before each test, and the tools work out the project from it. Small text files serve as
 * markers that show which copy survived.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"
#include "tools/variants/PostBuildSettings.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class BuildTools : public EngineTest {
protected:
  BuildTools() {
    BuildToolUtils::dataPath = project / "assets";
    create_directories(BuildToolUtils::dataPath);
  }

  static void Write(const fs::path& file, const std::string& text) {
    create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  static std::string Read(const fs::path& file) {
    std::string text;
    // Reads one word, and leaves the text empty if the file is missing, which is what the case
    // without either folder expects.
    std::ifstream(file) >> text;
    return text;
  }

  platform::TemporaryFolder folder;
  fs::path project = folder.Path() / "project";
};

TEST_F(BuildTools, AFolderEndsUpUnderTheWantedNameAlone) {
  const struct {
    bool shown, hidden, include;
    std::string kept, logged;
  } cases[] = {{true, true, true, "shown", "Art and Art~ both exist. Removing Art~"},
               {true, true, false, "hidden", "Art and Art~ both exist. Removing Art"},
               {true, false, true, "shown", "Art already in place!"},
               {true, false, false, "shown", "Art => Art~"},
               {false, true, true, "hidden", "Art~ => Art"},
               {false, true, false, "hidden", "Art~ already in place!"},
               {false, false, true, "", "Cannot find Art nor Art~"}};
  for (const auto& [shown, hidden, include, kept, logged] : cases) {
    SCOPED_TRACE(logged);
    // Both names are cleared because the case before has left one of them behind.
    for (const char* name : {"Art", "Art~"}) remove_all(project / name);
    if (shown) Write(project / "Art/file", "shown");
    if (hidden) Write(project / "Art~/file", "hidden");
    // The trailing slash is deliberate: the file name of the path "Art/" is empty, so adding "~"
    // to the path as it stands would not give "Art~".
    BuildToolUtils::EnsureFolder("Art/", include);
    EXPECT_EQ(Read(project / (include ? "Art" : "Art~") / "file"), kept);
    EXPECT_FALSE(exists(project / (include ? "Art~" : "Art")));
    // Comparing the end of the line tells "Removing Art" from "Removing Art~".
    EXPECT_TRUE(log.back().ends_with(logged)) << log.back();
  }
}

TEST_F(BuildTools, NothingOutsideTheProjectIsTouched) {
  // Its name begins with "project", so comparing the paths as plain text would take it for a part
  // of the project.
  const fs::path outside = folder.Path() / "project2";
  Write(outside / "file", "mine");
  create_directory_symlink(outside, project / "link");
  // The first three lead to the project folder itself, which does not count as inside it; the last
  // goes out through the symbolic link.
  for (const fs::path& path :
       std::vector<fs::path>{"", ".", "assets/..", "../project2", outside, "link/file"}) {
    log.clear();
    BuildToolUtils::EnsureFolder(path, false);
    BuildToolUtils::EnsureFile(path, false);
    BuildToolUtils::RenameDir(path, "Taken");
    EXPECT_EQ(Logged("is not inside the project folder"), 3) << path;
  }
  EXPECT_EQ(Read(outside / "file"), "mine");
  EXPECT_TRUE(exists(project / "assets"));
}

TEST_F(BuildTools, OnlySettingsThatExistCanBeSelected) {
  engine::Assets::AddText("Steps",
                          "{class: Pellum.PostBuildSettings, IOSSettings: [{name: Test}, {name: Store}]}");
  auto& steps = engine::Assets::Load<Pellum::PostBuildSettings>("Steps");
  // With two settings the valid indices are 0 and 1, so -1 and 2 are logged and leave "Store"
  // selected.
  for (const int index : {1, -1, 2}) steps.Select(index);
  EXPECT_EQ(steps.Selected()->name, "Store");
  EXPECT_EQ(Logged("Invalid index"), 2);
}

TEST_F(BuildTools, TheClassLibraryMovesIntoThePluginOnce) {
  const fs::path target = project / "engineLibrary/pellum.plugin/libs/engine-classes.jar";
  Write(project / "engineLibrary/libs/engine-classes.jar", "new");
  Write(target, "old");
  const Pellum::PostBuildSettings steps;
  steps.DoPostBuildAndroid(project);
  // The first call moved the source away, so this one logs that it is gone and has to leave the
  // "new" library in place.
  steps.DoPostBuildAndroid(project);
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Logged("engine-classes.jar not exists"), 1);
}

}  // namespace
}  // namespace tools
