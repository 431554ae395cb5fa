#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

/// Writes each frame as a BMP file in the temporary directory, on a thread of its own.
class ScreenRecorder : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnStart() override;
  void OnDisable() override;
  engine::Routine Record();
  void Encode(const std::stop_token& stop, const std::filesystem::path& folder);

  int maxFrames = 600;
  int frameRate = 30;

  std::mutex lock;
  std::deque<engine::Bitmap> frameQueue;
  std::jthread encoderThread;  ///< Last, so that it ends before what it uses.
};
