#pragma once

#include <filesystem>
#include <string>

namespace app {

/// Where a run begins. Tests begin elsewhere than the game does.
struct Start {
  std::string scene = "Launch";
  std::filesystem::path extraAssets;
  bool debugTools = false;
};

/// The game, running on the current platform. Whoever owns it supplies the frames.
class Application {
public:
  /// The scene opens at the end of the first frame.
  explicit Application(const Start& start = {});
  /// Closes the game: pauses it, which saves, and destroys every object.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// One frame; nothing while paused. Throws when a scene cannot be loaded, as the game cannot go on. After
  /// each minute of play the city is saved, if anything it saves has changed: on the desktop nothing else
  /// stands between a long game and a kill.
  void Step();
  void SetPaused(bool paused);
  /// Whether the game itself has asked to be closed.
  bool Finished() const;

  static constexpr double AutosaveSeconds = 60;

private:
  double played = 0;  ///< Since the last look for changes.
};

}  // namespace app
