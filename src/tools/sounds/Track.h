#pragma once

#include <array>
#include <string>
#include <vector>

namespace tools::sounds {

constexpr int SampleRate = 44100;

/// Mono samples, between -1 and 1.
using Samples = std::vector<float>;

/// A stereo recording that notes are mixed into.
class Track {
public:
  enum class Ending {
    FadesOut,
    Loops,  ///< What rings past the end is heard at the start, so the join cannot be heard.
  };

  Track(double seconds, Ending ending);

  /// `pan` runs from -1, left, to 1, right.
  void Add(double seconds, const Samples& note, float gain = 1, float pan = 0);
  /// Puts the recording in a soft room.
  void Reverberate(float amount);
  /// Sets the level by the loudest sample and, unless the track loops, fades its tail to silence.
  void Master(float peak);

  /// A 16-bit WAV file.
  std::string Wav() const;

  const std::array<Samples, 2>& Channels() const { return channels; }

private:
  std::array<Samples, 2> channels;
  Ending ending;
};

}  // namespace tools::sounds
