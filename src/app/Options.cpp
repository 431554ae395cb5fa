/*
 * Declares the shared command line flags and binds them to the fields of `Options`, so that
 * reading the words fills the struct directly. The screen's size is the one value with a parser of
 * its own.
 */
#include "app/Options.h"

#include <sstream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/Version.h"
#include "tools/flags/CommandLine.h"

namespace app {
namespace {

// For "540x960" the stream yields 540, 'x' and 960 and stops at its end. "540x960px" is refused
// because text is left over, "540X960" for its capital, and "50x960" because 50 is below 100.
void ReadSize(const std::string& text, platform::Screen& screen) {
  const auto sane = [](int pixels) { return pixels >= 100 && pixels <= 8192; };
  std::istringstream in(text);
  char by = 0;
  in >> screen.width >> by >> screen.height;
  if (!in || !in.eof() || by != 'x' || !sane(screen.width) || !sane(screen.height)) {
    throw CLI::ValidationError("--size", "expected the likes of 540x960, each side from 100 to 8192");
  }
}

}  // namespace

// `flags` keeps references to this object's fields, so the object must stay where it is until the
// words are read.
std::optional<int> Options::Parse(CLI::App& flags, std::vector<std::string> words) {
  flags.set_version_flag("--version", fmt::format("Harrowby {}", platform::Version()));
  flags.add_option("--data-dir", dataFolder, "The folder for saves and preferences")->type_name("DIR");
  flags.add_option("--config", settingsFile, "The settings file")->type_name("FILE");
  flags
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { ReadSize(text, screen); },
          "The screen's size (540x960)")
      ->type_name("WxH");
  flags.add_flag("--debug-tools", start.debugTools, "Show the makers' tools, which change the real saves");
  // For test scenes, and so left out of the help.
  flags.add_option("--assets", start.extraAssets)->check(CLI::ExistingDirectory)->group("");
  flags.add_option("--scene", start.scene)->group("");
  return tools::ReadCommandLine(flags, std::move(words));
}

}  // namespace app
