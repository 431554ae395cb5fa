/*
 * Records frames on the game's side and writes them on another thread, so that slow disk work does
 * not hold up the game. Record appends to a queue and Encode empties it, both under the same lock.
 * Recording ends after maxFrames, when there is no renderer, or when the component is disabled.
 */
#include "core/capture/ScreenRecorder.h"

#include <fstream>
#include <stdexcept>

#include "core/capture/BitmapEncoder.h"
#include "core/logging/Logger.h"
#include "core/storage/FileUtils.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Renderer.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace {

void Write(engine::Bitmap frame, const std::filesystem::path& path) {
  // WriteBitmap expects the bottom row first, so the frame, taken by value, is flipped here.
  frame.FlipRows();
  std::vector<std::uint8_t> rgb;
  for (const auto& pixel : frame.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
  std::ofstream file(path, std::ios::binary);
  BitmapEncoder::WriteBitmap(file, frame.width, frame.height, rgb);
}

}  // namespace

void ScreenRecorder::Register(engine::Registry& types) {
  types.Class<ScreenRecorder, engine::Component>("ScreenRecorder")
      .Field("maxFrames", &ScreenRecorder::maxFrames)
      .Field("frameRate", &ScreenRecorder::frameRate);
}

void ScreenRecorder::OnStart() {
  // Sets the frame rate of the game itself, so that the frames read match the chosen rate.
  platform::Current().screen.frameRate = frameRate;
  const auto folder = FileUtils::GetTemporaryPath("ScreenRecorder");
  platform::Current().files->CreateFolders(folder);
  Logger::Log<ScreenRecorder>("Capturing to: {0}/", folder.string());
  encoderThread = std::jthread([this, folder](const std::stop_token& stop) { Encode(stop, folder); });
  StartRoutine(Record());
}

void ScreenRecorder::OnDisable() {
  platform::Current().screen.frameRate = platform::Screen().frameRate;
  // The routine stops before the thread is told to, so no frame is queued after the encoder's last
  // pass.
  StopAllRoutines();
  encoderThread.request_stop();
}

engine::Routine ScreenRecorder::Record() {
  const platform::Screen first = platform::Current().screen;
  for (int frameNumber = 0; frameNumber < maxFrames && engine::Renderer::Current(); ++frameNumber) {
    // Waits until the frame has been drawn, or the picture read would not be complete.
    co_await engine::EndOfFrame();
    engine::Bitmap frame = engine::Renderer::Current()->ReadFrame();
    if (frame.width != first.width || frame.height != first.height) {
      throw std::runtime_error("ScreenRecorder render target size has changed!");
    }
    // Taken after the frame has been read, so the encoder is not kept waiting meanwhile.
    const std::scoped_lock guard(lock);
    frameQueue.push_back(std::move(frame));
  }
  // Disabling the component leads to OnDisable, which lets the encoder finish.
  SetEnabled(false);
}

void ScreenRecorder::Encode(const std::stop_token& stop, const std::filesystem::path& folder) {
  for (int savingFrameNumber = 0;;) {
    // Read before the queue is emptied: a frame queued ahead of the stop request is then still
    // written in this last pass. Read afterwards, a frame arriving in between could be lost.
    const bool last = stop.stop_requested();
    std::unique_lock guard(lock);
    // Swaps the whole queue out under the lock, then writes with the lock released. The count runs
    // on from batch to batch, so files are numbered frame0.bmp, frame1.bmp and so on in recording
    // order.
    auto frames = std::exchange(frameQueue, {});
    guard.unlock();
    for (engine::Bitmap& frame : frames)
      Write(std::move(frame), folder / engine::Format("frame{0}.bmp", savingFrameNumber++));
    if (last) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
