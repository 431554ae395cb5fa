#pragma once

#include <filesystem>
#include <memory>

#include "platform/Screen.h"

namespace platform {

class AudioDevice;
class Clock;
class Desktop;
class FileSystem;
class Http;
class Mailer;
class Preferences;
class Random;
class Settings;
class Udp;

/// Everything the game asks of the machine. It is the current platform for as long as it lives; `Native` is
/// the player's and `Headless` the one for tests and replays. Any service may be swapped for another.
class Platform {
public:
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Delivers the network's answers. Called once a frame.
  void Poll();

  std::filesystem::path dataFolder;  ///< Saves and preferences. It exists.
  Screen screen;

  std::unique_ptr<Clock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<Settings> settings;
  std::unique_ptr<FileSystem> files;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Http> http;
  std::unique_ptr<Udp> udp;
  std::unique_ptr<Mailer> mailer;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<AudioDevice> audio;

  /// Reads the preferences from the data folder, dropping what was not saved, as a new launch would.
  void LoadPreferences();

protected:
  Platform();

private:
  Platform* previous;
};

/// Throws when no platform is alive.
Platform& Current();

}  // namespace platform
