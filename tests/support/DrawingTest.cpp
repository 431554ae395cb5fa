#include "support/DrawingTest.h"

namespace {

bool usedGl = false;

}  // namespace

/// The leak checker asks this at exit. The GL driver never frees all that it takes.
extern "C" int __lsan_is_turned_off() { return usedGl; }

engine::Bitmap DrawingTest::Picture() {
  usedGl = true;
  if (!window) window.emplace(platform::Window::Mode::Offscreen, Side, Side);
  if (!renderer) renderer.emplace();
  renderer->DrawFrame();
  return renderer->ReadFrame();
}
