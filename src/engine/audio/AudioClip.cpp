/*
 * Registers the clip type and a .wav importer that only stores the path, so importing opens no
 * sound file.
 */
#include "engine/audio/AudioClip.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"

namespace engine {

void AudioClip::Register(Registry& types) {
  types.Class<AudioClip, Asset>("engine.AudioClip");
  Assets::AddImporter<AudioClip>(".wav", [](const std::filesystem::path& file) {
    auto clip = std::make_unique<AudioClip>();
    clip->file = file;
    return clip;
  });
}

}  // namespace engine
