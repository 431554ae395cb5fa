/*
 * Plays sounds through SDL_mixer, or falls back to a silent device when the mixer cannot be
 * opened. Short sounds are loaded whole, cached by path and played on one of a fixed set of
 * channels; one long loop at a time is streamed as music. Both kinds draw their voice numbers from
 * one counter, and each later call uses the number to find the music or the channel it belongs to.
 */
#include "platform/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/Descriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

/// Discards the standard error while it lives. ALSA fills a page of it when there is no sound card.
class Hush {
public:
  // File descriptor 2 belongs to the whole process, so what other threads write there is lost too.
  // This object should live only briefly.
  Hush() { dup2(*Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)), STDERR_FILENO); }
  ~Hush() { dup2(*original, STDERR_FILENO); }

private:
  // Initialised before the constructor's body runs, so it copies the real standard error before
  // that is replaced.
  Descriptor original{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

bool OpenMixer() {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // A buffer of 1024 frames at 44100 a second adds about 23 milliseconds of delay. On success both
  // the mixer and the subsystem stay open, and the destructor of Speakers closes them.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

class Speakers final : public AudioDevice {
public:
  Speakers() { Mix_AllocateChannels(Channels); }

  ~Speakers() override {
    // Music and samples must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    music.reset();
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const std::filesystem::path& sound, float volume, bool loop) override {
    // Only one piece of music can stream, so a second long loop is loaded whole and takes a
    // channel.
    if (loop && !music && Long(sound)) return Stream(sound, volume);
    Mix_Chunk* samples = Load(sound);
    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy the new sound is dropped and the others play on.
    if (!samples || channel < 0) return 0;
    // The number goes in first because SetVolume finds the channel by it. It also replaces the
    // voice that ended there, so a late Stop for the old one cannot halt the new sound.
    voices[channel] = ++lastVoice;
    SetVolume(lastVoice, volume);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return lastVoice;
  }

  void SetVolume(Voice voice, float volume) override {
    // SDL_mixer counts to 128, so 0.5 becomes 64, and 1.5 is clamped to 128.
    const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (music && voice == musicVoice) Mix_VolumeMusic(level);
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, level);
  }

  void Stop(Voice voice) override {
    // Freeing the music also stops it, and makes room for the next long loop to stream.
    if (music && voice == musicVoice) music.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  bool IsPlaying(Voice voice) const override {
    if (music && voice == musicVoice) return Mix_PlayingMusic() != 0;
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel);
  }

  void SetPaused(bool paused) override {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

private:
  static constexpr int Channels = 32;
  /// A loop this long, the music, is read from the disk as it plays rather than held whole: it would take
  /// some fifteen megabytes.
  static constexpr std::uintmax_t LongBytes = 1 << 20;
  using Sound = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
  using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

  // A file whose size cannot be read counts as short, and Load then reports the problem.
  static bool Long(const std::filesystem::path& file) {
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(file, unknown);
    return !unknown && bytes >= LongBytes;
  }

  Voice Stream(const std::filesystem::path& file, float volume) {
    music.reset(Mix_LoadMUS(file.c_str()));
    if (!music || Mix_PlayMusic(music.get(), -1) != 0) {
      log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
      music.reset();
      return 0;
    }
    musicVoice = ++lastVoice;
    SetVolume(musicVoice, volume);
    return musicVoice;
  }

  Mix_Chunk* Load(const std::filesystem::path& file) {
    // A file that fails to load keeps its null entry, so it is tried and logged once and stays
    // silent afterwards.
    const auto [entry, added] = sounds.try_emplace(file, nullptr, Mix_FreeChunk);
    if (added) entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (added && !entry->second) log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    return entry->second.get();
  }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices, voice);
    // Unused channels hold 0, so without this check voice 0 would match one of them.
    if (voice == 0 || found == voices.end()) return std::nullopt;
    return static_cast<int>(found - voices.begin());
  }

  std::map<std::filesystem::path, Sound> sounds;
  std::array<Voice, Channels> voices{};
  Music music{nullptr, Mix_FreeMusic};
  Voice musicVoice = 0;
  Voice lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (OpenMixer()) return std::make_unique<Speakers>();
  log::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
  return std::make_unique<SilentAudio>();
}

bool SilentAudio::IsPlaying(Voice voice) const { return std::ranges::find(loops, voice) != loops.end(); }

}  // namespace platform
