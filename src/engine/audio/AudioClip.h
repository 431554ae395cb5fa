#pragma once

#include <filesystem>

#include "engine/assets/Asset.h"

namespace engine {

/// A sound file. The audio device reads it when it is first played.
class AudioClip : public Asset {
public:
  static void Register(Registry& types);

  std::filesystem::path file;
};

}  // namespace engine
