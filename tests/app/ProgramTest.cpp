/*
 * Runs the built programs through a shell and checks how they refuse to start: a failing exit
 * code, one line that names the cause, and no change to files. The first test prepares a home
 * folder with everything that can go wrong and goes through the causes one by one. The second
 * holds each program to the same behaviour for --help and an unknown flag.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "support/Shell.h"

namespace {

TEST(Program, WhatKeepsItFromStartingIsSaidInOneLineAndNothingIsOverwritten) {
  const platform::TemporaryFolder home;
  const auto preferences = home.Path() / "harrowby/preferences.json";
  platform::DiskFileSystem disk;
  disk.CreateFolders(preferences.parent_path());
  // Existing preferences, compared after each command, since a start that fails halfway must not
  // replace them with defaults.
  disk.Write(preferences, R"({"spins":3})");
  disk.Write(home.Path() / "broken.json", "{");
  // Held by a named variable until the test ends, so that the command with ~/busy finds the folder
  // taken.
  const platform::FolderLock otherCopy(home.Path() / "busy");
  // The GL driver never frees all that it takes.
  const std::string environment = fmt::format(
      "export HOME={0} XDG_DATA_HOME={0} XDG_STATE_HOME={0} XDG_CONFIG_HOME={0} "
      "ASAN_OPTIONS=detect_leaks=0; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR; ",
      home.Path().string());

  // xvfb-run keeps its key in the test's own folder, so that none of its tidying up can add to the output.
  for (const auto& [command, complaint] : {
           // The first entry spells out the pair type, which the braces after it then follow. The
           // shell expands ~ to the HOME exported above. In the data folder case, broken.json is a
           // file, so no folder can be made inside it.
           std::pair{"harrowby --colour", "--colour"},
           {"harrowby --size 540", "--size"},
           {"harrowby --config ~/broken.json", "broken.json:1"},
           {"harrowby --config ~/absent.json", "absent.json"},
           {"harrowby", "no display"},
           {"MESA_GLES_VERSION_OVERRIDE=2.0 xvfb-run -a -f ~/xauthority harrowby", "OpenGL ES"},
           {"xvfb-run -a -f ~/xauthority harrowby --data-dir ~/broken.json/data", "broken.json/data"},
           {"xvfb-run -a -f ~/xauthority harrowby --data-dir ~/busy", "Another copy"},
           {"xvfb-run -a -f ~/xauthority harrowby --scene Atlantis", "Atlantis"},
       }) {
    const auto [exitCode, output] = support::Shell(environment + command);
    EXPECT_GT(exitCode, 0) << command;
    EXPECT_THAT(output, testing::HasSubstr(complaint)) << command;
    // Exactly one line break, so neither a stack trace nor a second message may follow the
    // complaint.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_EQ(disk.Read(preferences), R"({"spins":3})") << command;
  }
}

TEST(Program, EveryOneAnswersHelpAndRefusesAStrangeFlagInOneLineWithoutWritingAnything) {
  const platform::TemporaryFolder here;
  for (const char* program : {"harrowby", "harrowby-replay", "harrowby-bake", "harrowby-sounds"}) {
    // Each program starts in the empty folder, so a file that it leaves in its working directory
    // shows up in the last check of the loop.
    const std::string in =
        fmt::format("export ASAN_OPTIONS=detect_leaks=0; cd '{}'; {} ", here.Path().string(), program);
    const auto help = support::Shell(in + "--help");
    EXPECT_EQ(help.exitCode, 0) << program;
    EXPECT_THAT(help.output, testing::HasSubstr(fmt::format("Usage: {} ", program)));

    const auto refused = support::Shell(in + "--colour");
    EXPECT_GT(refused.exitCode, 0) << program;
    EXPECT_THAT(refused.output, testing::HasSubstr("--colour")) << program;
    EXPECT_EQ(std::ranges::count(refused.output, '\n'), 1) << refused.output;
    EXPECT_TRUE(std::filesystem::is_empty(here.Path())) << program;
  }
  // The tests take GoogleTest's own flags, which answer --help in their own words.
  const auto refused = support::Shell("harrowby-tests --colour");
  EXPECT_GT(refused.exitCode, 0);
  // The whole text is compared here, as this program has its own wording.
  EXPECT_EQ(refused.output, "harrowby-tests: unknown flag --colour; --help lists the flags\n");
}

}  // namespace
