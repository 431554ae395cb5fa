#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

/// None when the file is missing, or is no PNG; the latter is logged.
std::shared_ptr<engine::Texture> LoadPicture(const std::string& file);

/// Test pictures for the mock ads, from the service that the setting "debug.pictureAddress" names.
struct Flickr {
  /// Fetches one for a later run. The service takes no tags.
  static void Download(const std::string& tags);
  /// None until one has been downloaded.
  static std::shared_ptr<engine::Texture> Current();
};
