#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// Mixes sound files to the speakers.
class AudioDevice {
public:
  /// One playing of a sound. Never reused, so it is harmless to name one that has ended. 0 is none.
  using Voice = int;

  /// The speakers, or silence when there are none.
  static std::unique_ptr<AudioDevice> Open();

  virtual ~AudioDevice() = default;

  /// Volumes run from 0 to 1.
  virtual Voice Play(const std::filesystem::path& sound, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  /// Holds every voice where it is.
  virtual void SetPaused(bool paused) = 0;
};

/// Plays nothing: a loop lasts until it is stopped, and any other sound is over at once.
class SilentAudio : public AudioDevice {
public:
  Voice Play(const std::filesystem::path&, float, bool loop) override {
    if (loop) loops.push_back(lastVoice + 1);
    return ++lastVoice;
  }
  void SetVolume(Voice, float) override {}
  void Stop(Voice voice) override { std::erase(loops, voice); }
  bool IsPlaying(Voice voice) const override;
  void SetPaused(bool) override {}

private:
  Voice lastVoice = 0;
  std::vector<Voice> loops;
};

}  // namespace platform
