/*
 * Pretends to be each listed device in turn and photographs the game. For each one it overwrites
 * the platform's screen size and density, tells the layout handlers, and writes a PNG named after
 * the device. Afterwards the real screen is applied in the same way, so the handlers lay the game
 * out for it again.
 */
#include "core/capture/Screenshoter.h"

#include "core/layout/IResolutionChangedHandler.h"
#include "core/logging/Logger.h"
#include "core/storage/FileUtils.h"
#include "core/wiring/InterfaceHelper.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

void Screenshoter::Register(engine::Registry& types) {
  types.Class<Resolution>("Screenshoter.Resolution")
      .Field("name", &Resolution::name)
      .Field("width", &Resolution::width)
      .Field("height", &Resolution::height)
      .Field("widthDp", &Resolution::widthDp)
      .Field("heightDp", &Resolution::heightDp);
  types.Class<Screenshoter, engine::Component>("Screenshoter")
      .Field("DefaultResolutions", &Screenshoter::DefaultResolutions)
      .Field("pauseOnShoot", &Screenshoter::pauseOnShoot)
      .Field("path", &Screenshoter::path)
      .Method("Shoot", &Screenshoter::Shoot);
}

void Screenshoter::Shoot() {
  engine::Renderer* renderer = engine::Renderer::Current();
  // Leaves before anything is touched: no folder is made and game time is not stopped.
  if (!renderer) return;
  platform::Platform& machine = platform::Current();
  // A copy, not a reference, since Apply overwrites the very screen it came from.
  const platform::Screen own = machine.screen;
  const auto folder = FileUtils::GetDocumentPath(path);
  machine.files->CreateFolders(folder);
  for (const Resolution& device : DefaultResolutions) {
    // A dp is one pixel at 160 dpi, so the density follows from the two widths: the phone gets 160
    // * 1080 / 360 = 480, the tablet 160 * 1536 / 768 = 320.
    Apply(device.width, device.height,
          160.0f * static_cast<float>(device.width) / static_cast<float>(device.widthDp));
    // The device name becomes the file name, so names in the list must differ and suit the file
    // system.
    machine.files->Write(folder / (device.name + ".png"), renderer->Photograph().EncodePng());
  }
  Apply(own.width, own.height, own.dpi);
  if (pauseOnShoot) engine::Time::SetScale(0);
}

// The screen is changed in full before the first handler runs, because handlers may read it while
// laying out.
void Screenshoter::Apply(int width, int height, float dpi) {
  platform::Screen& screen = platform::Current().screen;
  screen.width = width;
  screen.height = height;
  screen.dpi = dpi;
  for (auto* handler : InterfaceHelper::FindObjects<IResolutionChangedHandler>()) {
    // The handler must also be a component; the reference cast throws std::bad_cast for one that
    // is not.
    const auto& component = dynamic_cast<engine::Component&>(*handler);
    Logger::Log<Screenshoter>("{0} ({1}) Apply new resolution", component.Owner().Name(),
                              component.GetType().name);
    handler->ApplyNewResolution();
  }
}
