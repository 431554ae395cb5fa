#include "platform/Window.h"

#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/DisplayLoss.h"
#include "platform/InputTranslator.h"
#include "platform/Log.h"

namespace platform {
namespace {

/// A phone's screen is about this wide, whatever its pixels.
constexpr float PhoneInches = 2.25f;

/// The last signal that asked the game to end, until the window tells of it.
volatile std::sig_atomic_t endedBy = 0;

/// SIGTERM, SIGINT and a closed terminal end the game as closing the window does, each with its own line in
/// the log; a signal that the game was started to ignore, as one started to outlive its terminal ignores
/// SIGHUP, stays ignored.
void HearEndings() {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    struct sigaction hear {};
    hear.sa_handler = [](int heard) { endedBy = heard; };
    sigaction(signal, &hear, nullptr);
  }
}

std::string WhyEnded(int signal) {
  switch (signal) {
    case SIGHUP: return "The terminal hung up";
    case SIGINT: return "Asked to end (SIGINT)";
    default: return "Asked to end (SIGTERM)";
  }
}

/// SDL's video, for as long as it lives.
struct Video {
  explicit Video(Window::Mode mode) {
    const bool offscreen = mode == Window::Mode::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Merely trying Wayland where there is none prints a complaint.
    if (!offscreen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // A window hears the signals itself, to tell them apart.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
    // Left to itself, SDL would run the game where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("There is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Shrinks a window that would not fit on the desktop, keeping its shape.
void FitDesktop(int& width, int& height) {
  constexpr int TitleBar = 40;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || height <= usable.h) return;
  width = width * (usable.h - TitleBar) / height;
  height = usable.h - TitleBar;
}

}  // namespace

struct Window::State {
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  InputTranslator translator;

  explicit State(Mode mode) : video(mode) {}
};

Window::Window(Mode mode, int width, int height) : state(std::make_unique<State>(mode)) {
  if (mode == Mode::Visible) FitDesktop(width, height);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  state->window.reset(SDL_CreateWindow("Harrowby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (state->window) state->context.reset(SDL_GL_CreateContext(state->window.get()));
  if (!state->context) {
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
  }
  SDL_GL_SetSwapInterval(1);
  if (mode == Mode::Offscreen) return;
  SDL_SetWindowMinimumSize(state->window.get(), 180, 320);
  HearEndings();
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") WatchDisplay();
}

Window::~Window() = default;

Window::News Window::Poll(Screen& screen) {
  // The game is watched more than it is touched, so the screen must not dim while it shows.
  Minimised() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();

  if (screen.wantsTyping != static_cast<bool>(SDL_IsTextInputActive())) {
    screen.wantsTyping ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_PumpEvents();
  int points = 0;
  SDL_GetWindowSize(state->window.get(), &points, nullptr);
  SDL_GL_GetDrawableSize(state->window.get(), &screen.width, &screen.height);
  screen.dpi = static_cast<float>(screen.width) / PhoneInches;
  const float pixelsPerPoint = static_cast<float>(screen.width) / static_cast<float>(points);

  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Signals do not come this way, so this is the player or the window manager.
    if (event.type == SDL_QUIT && !std::exchange(news.closed, true)) log::Info("The window was closed");
    if (auto input = state->translator.Translate(event, screen, pixelsPerPoint)) news.input.push_back(*input);
  }
  if (const int signal = endedBy) {
    endedBy = 0;
    log::Info(WhyEnded(signal));
    news.closed = true;
  }
  return news;
}

bool Window::Minimised() const {
  return SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Present() { SDL_GL_SwapWindow(state->window.get()); }

}  // namespace platform
