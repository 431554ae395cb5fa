/*
 * Synthesises single notes as mono samples and turns note names into frequencies. Bell, Mallet and
 * Harp hand a table of overtones to Strike, which sums dying sines. Pad sums steady sines, and
 * Bubble follows a sliding pitch. Each of them finishes with Shape, which brings both edges of the
 * note to zero.
 */
#include "tools/sounds/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace tools::sounds {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// A thousandth of the starting level, or 60 decibels down.
constexpr double Inaudible = 1e-3;

/// One sine wave of a note.
struct Overtone {
  double ratio;  ///< To the note's pitch.
  double level;
  double life = 1;  ///< Its share of the note's ring.
};

std::size_t Count(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }

/// Adds a sine whose level is multiplied by `decay` at each sample; a recurrence, as sin() would be slow.
void AddSine(std::span<float> samples, double pitch, double level, double decay) {
  const double step = Turn * pitch / SampleRate;
  const double twice = 2 * decay * std::cos(step);
  double now = 0;
  double next = level * decay * std::sin(step);
  for (float& sample : samples) {
    sample += static_cast<float>(now);
    // Each sample follows from the two before it: the next is 2·decay·cos(step) times this one,
    // less decay² times the last. The new value is computed before `exchange` overwrites `next`,
    // so it still sees both old ones.
    now = std::exchange(next, twice * next - decay * decay * now);
  }
}

/// Eases the note in and out; an abrupt edge would click.
void Shape(Samples& note, double attack, double release) {
  const auto ease = [](std::size_t done, std::size_t all) {
    const float share = static_cast<float>(done) / static_cast<float>(all);
    // Rises from 0 to 1 with no slope at either end; a share of 0.25 gives about 0.16.
    return share * share * (3 - 2 * share);
  };
  // The note must be at least as long as `attack` and as `release`, since the indices are not
  // checked. A length of no samples skips its loop, so `ease` does not divide by zero.
  for (std::size_t i = 0; i < Count(attack); ++i) note[i] *= ease(i, Count(attack));
  for (std::size_t i = 0; i < Count(release); ++i) note[note.size() - 1 - i] *= ease(i, Count(release));
}

Samples Strike(double pitch, double ring, double attack, std::initializer_list<Overtone> overtones) {
  constexpr double Shrill = 9000;
  Samples note(Count(ring));
  for (const auto [ratio, level, life] : overtones) {
    // Keeps overtones far below half the sample rate, above which they would fold back as false
    // lower tones. A bell at C7, about 2093 Hz, keeps its fourth overtone at 8372 Hz and loses the
    // one at 6.27 times, 13123 Hz.
    if (pitch * ratio > Shrill) continue;
    const auto sounding = std::span(note).first(Count(ring * life));
    // The decay is the n-th root of Inaudible for n samples, so an overtone has faded to a
    // thousandth where its span stops. `life` must not exceed 1, or the span would outrun the
    // note.
    AddSine(sounding, pitch * ratio, level, std::pow(Inaudible, 1.0 / static_cast<double>(sounding.size())));
  }
  Shape(note, attack, ring / 10);
  return note;
}

}  // namespace

double Pitch(std::string_view note) {
  // Indexed by letter from A to G. Octaves change at C, so C to G count down from the A of the
  // same octave.
  constexpr std::array SemitonesFromA{0, 2, -9, -7, -5, -4, -2};
  // For "C5" this is 440 · 2^(-9/12 + 1), about 523 Hz. Another letter, or a note of fewer than
  // two characters, makes `at` throw.
  return 440 * std::exp2(SemitonesFromA.at(note.at(0) - 'A') / 12.0 + (note.at(1) - '4'));
}

std::vector<double> Pitches(std::string_view notes) {
  std::vector<double> pitches;
  while (!notes.empty()) {
    const std::string_view note = notes.substr(0, notes.find(' '));
    pitches.push_back(note == "-" ? 0 : Pitch(note));
    // Drops the note and its space; the minimum covers the last note, which has no space after it.
    notes.remove_prefix(std::min(note.size() + 1, notes.size()));
  }
  return pitches;
}

Samples Bell(double pitch, double ring) {
  return Strike(
      pitch, ring, 0.004,
      {{1, 0.8}, {1.002, 0.2}, {2, 0.2, 0.55}, {3, 0.06, 0.3}, {4, 0.07, 0.18}, {6.27, 0.03, 0.05}});
}

Samples Mallet(double pitch, double ring) {
  return Strike(pitch, ring, 0.002, {{1, 1}, {2, 0.08, 0.5}, {4, 0.22, 0.25}, {9.2, 0.04, 0.08}});
}

Samples Harp(double pitch, double ring) {
  return Strike(pitch, ring, 0.01, {{1, 1}, {2, 0.38, 0.6}, {3, 0.14, 0.4}, {4, 0.05, 0.25}});
}

Samples Pad(double pitch, double seconds) {
  const double melt = seconds / 2;
  // The note lasts half as long again as `seconds`: for 1.1 it swells for 0.55, holds for 0.55 and
  // fades for 0.55.
  Samples note(Count(seconds + melt));
  // Voices a little out of tune with each other beat slowly, which is the warmth.
  for (const Overtone voice : {Overtone{1, 0.6}, {0.997, 0.2}, {1.003, 0.2}, {2.002, 0.16}, {2.996, 0.05}}) {
    AddSine(note, pitch * voice.ratio, voice.level, 1);
  }
  Shape(note, melt, melt);
  return note;
}

Samples Bubble(double from, double to, double seconds) {
  Samples note(Count(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(note.size());
    // Adding up the phase keeps the wave unbroken while its frequency moves. The slide is fastest
    // at the start and has all but reached `to` at the end, where exp(-9) is about 0.0001.
    phase += Turn * std::lerp(to, from, std::exp(-9 * share)) / SampleRate;
    note[i] = static_cast<float>(std::sin(phase) * std::exp(-4 * share));
  }
  Shape(note, 0.004, seconds / 3);
  return note;
}

}  // namespace tools::sounds
