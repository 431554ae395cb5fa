/*
 * Keeps the live platforms as a chain: constructing one makes it current and remembers the one
 * before, and its destructor brings that one back. Platforms must therefore go in the reverse
 * order of their making.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <utility>

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/CurlHttp.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Mailer.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Udp.h"

namespace platform {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform()
    : settings(std::make_unique<Settings>()),
      files(std::make_unique<DiskFileSystem>()),
      http(std::make_unique<CurlHttp>()),
      udp(std::make_unique<SystemUdp>()),
      mailer(std::make_unique<Mailer>()),
      previous(std::exchange(current, this)) {}

Platform::~Platform() {
  // What their completions captured may use the other services as it goes.
  http.reset();
  mailer.reset();
  // Comes after the resets, so that Current still gives this platform while the completions are
  // destroyed.
  current = previous;
}

void Platform::Poll() {
  http->Poll();
  mailer->Poll();
}

void Platform::LoadPreferences() {
  // A beforeSave hook goes with the old store and has to be set again.
  preferences = std::make_unique<Preferences>(*files, dataFolder / "preferences.json");
}

Platform& Current() {
  if (!current) throw std::logic_error("There is no platform: create a platform::Headless first");
  return *current;
}

}  // namespace platform
