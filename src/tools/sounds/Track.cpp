/*
 * Mixes notes into two channels, adds an echo, sets the level and writes the result as WAV bytes.
 * The calls go in that order: Add for every note, then Reverberate, Master and Wav, since each
 * works on the samples the earlier ones left. The track's ending decides whether sound past the
 * end is dropped or wrapped to the start, and whether the tail is faded.
 */
#include "tools/sounds/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tools::sounds {
namespace {

/// A delay line: gives back what was put in its length ago.
class Delay {
public:
  explicit Delay(std::size_t length) : line(length) {}

  // Read this before calling In for the same sample: In overwrites the oldest value and moves on
  // to the next.
  float Out() const { return line[at]; }
  void In(float sample) {
    line[at] = sample;
    if (++at == line.size()) at = 0;
  }

private:
  Samples line;
  std::size_t at = 0;
};

/// Schroeder's reverberator: damped echoes side by side, then all-pass filters to blur them.
class Room {
public:
  /// The two ears hear rooms of slightly different sizes, which is what makes it wide.
  explicit Room(std::size_t size) {
    // The lengths all differ, from about 28 to 44 milliseconds, so that the repeats spread out
    // instead of falling together.
    for (const std::size_t length : {1237, 1381, 1523, 1667, 1811, 1951})
      echoes.push_back({Delay(length + size)});
    for (const std::size_t length : {557, 337, 223}) blurs.emplace_back(length + size);
  }

  float Hear(float sample) {
    constexpr float Feedback = 0.86f;
    constexpr float Brightness = 0.55f;
    constexpr float Hum = 1e-12f;  // Keeps a dying echo out of the slow subnormal range.
    float sum = 0;
    for (auto& [delay, damped] : echoes) {
      // Moves only part of the way to each new echo, which smooths it, so high tones die sooner
      // than low ones on every round.
      damped += (delay.Out() - damped) * Brightness;
      sum += damped;
      // Feedback has to stay below 1, or the echo would never die.
      delay.In(sample + damped * Feedback + Hum);
    }
    for (Delay& blur : blurs) {
      // Feeding half of the delayed sound forward and half back with opposite signs smears it in
      // time but leaves the strength of each frequency as it was.
      const float fed = sum + blur.Out() / 2;
      sum = blur.Out() - fed / 2;
      blur.In(fed);
    }
    return sum / static_cast<float>(echoes.size());
  }

private:
  struct Echo {
    Delay delay;
    float damped = 0;
  };

  std::vector<Echo> echoes;
  std::vector<Delay> blurs;
};

void Append(std::string& bytes, std::uint32_t number, int width) {
  // Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00. Negative samples
  // arrive wrapped to unsigned, so their low bytes are already two's complement.
  for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(number >> (8 * byte));
}

}  // namespace

Track::Track(double seconds, Ending ending) : ending(ending) {
  channels.fill(Samples(std::lround(seconds * SampleRate)));
}

void Track::Add(double seconds, const Samples& note, float gain, float pan) {
  // Maps the pan to a quarter circle, so the squares of the two gains always add up to gain². In
  // the middle each side gets about 0.71 of it rather than half, and a note keeps its loudness
  // wherever it stands.
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  auto& [left, right] = channels;
  const float leftGain = gain * std::cos(angle);
  const float rightGain = gain * std::sin(angle);
  std::size_t at = std::lround(seconds * SampleRate);
  for (const float sample : note) {
    if (at >= left.size() && ending == Ending::FadesOut) return;
    // In a looping track of 100 samples, what would land on 100 lands on 0. One subtraction
    // suffices for a start below twice the track's length.
    if (at >= left.size()) at -= left.size();
    left[at] += sample * leftGain;
    right[at++] += sample * rightGain;
  }
}

void Track::Reverberate(float amount) {
  constexpr std::size_t RingingSamples = 5 * SampleRate;
  std::size_t size = 0;
  for (Samples& channel : channels) {
    Room room(size += 29);
    if (ending == Ending::Loops) {
      const auto tail = static_cast<std::ptrdiff_t>(std::min(RingingSamples, channel.size()));
      // Plays the end of the loop into the room and discards the result, so the first samples
      // already carry the echoes of the last. This must come before the loop below changes the
      // channel.
      std::for_each(channel.end() - tail, channel.end(), [&](float sample) { room.Hear(sample); });
    }
    for (float& sample : channel) sample += room.Hear(sample) * amount;
  }
}

void Track::Master(float peak) {
  float loudest = 0;
  for (const Samples& channel : channels) {
    // Measured over both channels, so that one factor scales them and the stereo balance is kept.
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= peak / loudest;
    const std::size_t fade = ending == Ending::FadesOut ? channel.size() / 4 : 0;
    // Counts back from the last sample, which becomes 0. The fade covers the last quarter; a
    // channel under four samples has none.
    for (std::size_t i = 0; i < fade; ++i) {
      channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
}

std::string Track::Wav() const {
  constexpr int FrameBytes = 4;
  const std::uint32_t dataBytes = channels[0].size() * FrameBytes;
  std::string bytes = "RIFF";
  // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
  // header, then the samples.
  Append(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);  // The length of the format that follows.
  Append(bytes, 1, 2);   // Uncompressed.
  Append(bytes, channels.size(), 2);
  Append(bytes, SampleRate, 4);
  Append(bytes, SampleRate * FrameBytes, 4);
  Append(bytes, FrameBytes, 2);
  Append(bytes, 16, 2);  // Bits a sample.
  bytes += "data";
  Append(bytes, dataBytes, 4);
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    // Left and right alternate. Samples must lie within -1 and 1, as only the low 16 bits are kept
    // and a larger value would wrap to the opposite sign.
    for (const Samples& channel : channels) Append(bytes, std::lround(channel[i] * 32767), 2);
  }
  return bytes;
}

}  // namespace tools::sounds
