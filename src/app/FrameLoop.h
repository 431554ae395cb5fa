#pragma once

namespace engine {
class Renderer;
}
namespace platform {
class Window;
}

namespace app {

class Application;

/// Runs the game in a window, at up to 60 frames a second, until the player or the game ends it. The game is
/// paused while the window is minimised or the machine sleeps. Once a process; throws when a frame cannot be
/// drawn. With `timings`, prints to the standard output how long the frames took, every ten seconds.
void RunFrames(Application& game, platform::Window& window, engine::Renderer& renderer, bool timings = false);

}  // namespace app
