#include "tools/sounds/Music.h"

#include <array>
#include <iterator>
#include <string_view>

#include "tools/sounds/Instruments.h"

namespace tools::sounds {
namespace {

constexpr double Beat = 0.75;
constexpr double BarSeconds = 3 * Beat;

/// A bass note, then three voices that move as little as they can from chord to chord.
using Chord = std::string_view;
constexpr Chord C = "C3 G3 C4 E4";
constexpr Chord COverE = "E2 G3 C4 E4";
constexpr Chord Dm7 = "D2 A3 C4 F4";
constexpr Chord Em = "E2 G3 B3 E4";
constexpr Chord EmOverG = "G2 G3 B3 E4";
constexpr Chord F = "F2 A3 C4 F4";
constexpr Chord Fmaj7 = "F2 A3 C4 E4";
constexpr Chord G = "G2 G3 B3 D4";
constexpr Chord GOverB = "B2 G3 B3 D4";
constexpr Chord Am = "A2 A3 C4 E4";

struct Bar {
  Chord chord;
  std::string_view melody;  ///< Its notes and rests share the bar evenly.
};

struct Verse {
  std::array<Bar, 8> bars;
  bool flowing = false;  ///< The harp plays quavers rather than the waltz's two chords.
  bool doubled = false;  ///< A second bell shadows the tune an octave up.
};

// clang-format off
constexpr Verse Score[] = {
    // The tune, over a bass that walks down the scale.
    {{{{C, "E5 - G5"}, {GOverB, "D5 - G5"}, {Am, "C5 - - D5 E5 -"}, {EmOverG, "B4"},
       {F, "A4 C5 F5"}, {COverE, "E5 - C5"}, {Dm7, "D5 - - E5 F5 -"}, {G, "D5"}}}},
    // Its answer.
    {{{{C, "E5 - G5"}, {GOverB, "B5 - G5"}, {Am, "A5 - - G5 E5 -"}, {EmOverG, "G5"},
       {F, "A5 G5 F5"}, {G, "D5 - - E5 D5 -"}, {C, "C5"}, {C, "- E5 G5"}}}, true},
    // The lights come on.
    {{{{Fmaj7, "A5 - C6"}, {G, "B5 - - A5 G5 -"}, {Em, "G5 - B5"}, {Am, "A5 - - G5 E5 -"},
       {Dm7, "F5 - A5"}, {COverE, "G5 E5 C5"}, {F, "A4 C5 F5"}, {G, "D5"}}}, true, true},
    // The tune again, and home.
    {{{{C, "E5 - G5"}, {GOverB, "D5 - G5"}, {Am, "C6 - - B5 A5 -"}, {EmOverG, "G5 - E5"},
       {F, "F5 - A5"}, {G, "G5 - - F5 D5 -"}, {C, "C5"}, {C, "-"}}}, true},
    // A breath, so that an hour of it does not tire.
    {{{{Am, "- - E5"}, {Fmaj7, "A4"}, {C, "- - E5"}, {G, "B4"},
       {Am, "- - E5"}, {Fmaj7, "A5"}, {Dm7, "- F5 E5"}, {G, "D5"}}}},
};
// clang-format on

void Accompany(Track& track, double start, Chord chord, bool flowing) {
  const auto voices = Pitches(chord);
  track.Add(start, Harp(voices[0], 4), 0.42f);
  for (int voice = 1; voice <= 3; ++voice) {
    track.Add(start, Pad(voices[voice], BarSeconds), 0.06f, 0.6f * static_cast<float>(voice - 2));
  }
  if (flowing) {
    double at = start;
    for (const int voice : {1, 2, 3, 2, 1})
      track.Add(at += Beat / 2, Harp(voices[voice], 2.2), 0.15f, -0.35f);
    return;
  }
  for (const double beat : {1, 2}) {
    const float gain = beat == 1 ? 0.12f : 0.09f;
    track.Add(start + beat * Beat, Harp(voices[2], 1.8), gain, -0.4f);
    track.Add(start + beat * Beat + 0.02, Harp(voices[3], 1.8), gain, -0.2f);
  }
}

void Sing(Track& track, double start, std::string_view melody, bool doubled) {
  const auto pitches = Pitches(melody);
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    if (pitches[i] == 0) continue;
    const double at = start + BarSeconds * static_cast<double>(i) / static_cast<double>(pitches.size());
    const float gain = i == 0 ? 0.4f : 0.31f;
    track.Add(at, Bell(pitches[i], pitches.size() == 1 ? 4.5 : 3), gain, 0.2f);
    if (doubled) track.Add(at + 0.012, Bell(2 * pitches[i], 2), gain / 6, 0.6f);
  }
}

}  // namespace

Track Music() {
  Track track(std::size(Score) * Score[0].bars.size() * BarSeconds, Track::Ending::Loops);
  double start = 0;
  for (const Verse& verse : Score) {
    for (const Bar& bar : verse.bars) {
      Accompany(track, start, bar.chord, verse.flowing);
      Sing(track, start, bar.melody, verse.doubled);
      start += BarSeconds;
    }
  }
  track.Reverberate(0.55f);
  track.Master(0.4f);
  return track;
}

}  // namespace tools::sounds
