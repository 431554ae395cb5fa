/*
 * Keeps one test picture on disk between runs. Download sends the request, and Keep writes the
 * answer to a file and its path to the preferences. Current reads that path and loads the file, so
 * the preference is the only link between the two halves.
 */
#include "analytics/simulation/Flickr.h"

#include <exception>

#include "core/logging/Logger.h"
#include "engine/render/Texture.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace {

constexpr const char* PathKey = "test_picture_path";

void Keep(const platform::HttpResponse& answer) {
  // A failed request leaves the earlier picture and its path in place.
  if (!answer.Succeeded()) return Logger::Error<Flickr>("No picture: {0} {1}", answer.status, answer.error);
  const platform::Platform& machine = platform::Current();
  const auto file = machine.dataFolder / "test-picture.png";
  machine.files->Replace(file, answer.body);
  // Stored after the file is written, so the path does not name a file that is yet to come.
  machine.preferences->SetString(PathKey, file.string());
}

}  // namespace

std::shared_ptr<engine::Texture> LoadPicture(const std::string& file) {
  try {
    const auto bytes = platform::Current().files->Read(file);
    return bytes ? std::make_shared<engine::Texture>(engine::Bitmap::DecodePng(*bytes)) : nullptr;
  } catch (const std::exception& error) {
    Logger::Error<Flickr>("{0}: {1}", file, error.what());
    return nullptr;
  }
}

void Flickr::Download(const std::string&) {
  const std::string address = platform::Current().settings->Address("debug.pictureAddress");
  if (address.empty()) return;
  platform::Current().http->Send({.url = address + (address.ends_with('/') ? "" : "/") + "720/1080"}, Keep);
}

std::shared_ptr<engine::Texture> Flickr::Current() {
  static std::shared_ptr<engine::Texture> picture;
  const std::string file = platform::Current().preferences->GetString(PathKey);
  // A loaded picture is kept for the whole run, and later downloads do not replace it. Until a
  // load succeeds, each call tries again.
  if (!picture && !file.empty()) picture = LoadPicture(file);
  return picture;
}
