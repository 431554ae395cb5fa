// The least that a program can do to show a frame: open a window like the game's, clear it once and swap.
// The speed bench holds the game's launch and memory against this.
#include <cstdio>

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "tools/flags/CommandLine.h"

int main(int count, char** arguments) {
  int width = 540;
  int height = 960;
  {
    CLI::App flags("Shows one empty frame in a window like the game's, until told to close.", "empty-window");
    flags.add_option("WIDTH", width, "In pixels (540)")->check(CLI::Range(100, 8192));
    flags.add_option("HEIGHT", height, "In pixels (960)")->check(CLI::Range(100, 8192));
    if (const auto exitCode = tools::ReadCommandLine(flags, count, arguments)) return *exitCode;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_GL_SetSwapInterval(1);
  glClearColor(0.1f, 0.1f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::puts("shown");
  std::fflush(stdout);
  // Stays open until told to close, so that its memory can be read.
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
  return 0;
}
