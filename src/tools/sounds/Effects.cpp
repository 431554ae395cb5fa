/*
 * Builds each sound effect from a short table of runs, where a run is an instrument playing some
 * notes. Play turns the notes into pitches, mixes every note into a Track at its time and place,
 * then adds the room and sets the level. The tracks are synthesised anew on each call of Effects.
 */
#include "tools/sounds/Effects.h"

#include <initializer_list>
#include <string_view>

#include "tools/sounds/Instruments.h"

namespace tools::sounds {
namespace {

/// Notes played one after another, from left to right across the stage.
struct Run {
  Samples (*instrument)(double pitch, double ring);
  std::string_view notes;
  double ring;
  // Seconds between the starts of neighbouring notes, not a silence between them; at 0 the notes
  // sound together as a chord.
  double gap = 0;
  double start = 0;
  // Matters only relative to the other runs of the same effect, as Master rescales the whole mix
  // to its peak.
  float gain = 1;
};

struct Mix {
  double seconds;
  float peak;
  float room = 0;
};

Track Play(const Mix& mix, std::initializer_list<Run> runs) {
  // The length is fixed here, and whatever rings past it is dropped. The second bell of
  // "collect_coin" starts at 0.06 and rings for 0.55 seconds, so its last 0.06 seconds are cut
  // from the 0.55 second track.
  Track track(mix.seconds, Track::Ending::FadesOut);
  for (const Run& run : runs) {
    const auto pitches = Pitches(run.notes);
    const auto count = static_cast<float>(pitches.size());
    float step = 0;
    for (const double pitch : pitches) {
      // Centres the notes in equal slices of the stage. Four notes get -0.375, -0.125, 0.125 and
      // 0.375, while a single note gets 0, the middle.
      const float pan = (step + 0.5f) / count - 0.5f;
      track.Add(run.start + run.gap * step++, run.instrument(pitch, run.ring), run.gain, pan);
    }
  }
  // The room comes before the level, because its echoes add to the loudest sample that Master
  // measures.
  track.Reverberate(mix.room);
  track.Master(mix.peak);
  return track;
}

/// A bubble that rises an octave to its pitch.
Samples Pop(double pitch, double ring) { return Bubble(pitch / 2, pitch, ring); }

}  // namespace

std::map<std::string, Track> Effects() {
  return {
      {"button", Play({0.14, 0.28f}, {{Pop, "G5", 0.07}, {Mallet, "G4", 0.13}})},
      {"collect_coin", Play({0.55, 0.22f, 0.15f}, {{Bell, "G5", 0.25}, {Bell, "E6", 0.55, 0, 0.06}})},
      {"collect_gem", Play({1.1, 0.28f, 0.45f}, {{Bell, "A5 D6 E6 A6", 0.9, 0.05}})},
      {"upgrade_button", Play({0.45, 0.32f, 0.15f}, {{Mallet, "C5 E5 G5", 0.35, 0.045}})},
      {"powerup_success", Play({2, 0.42f, 0.4f}, {{Harp, "C4 E4 G4 A4 C5 D5 E5 G5 A5", 0.9, 0.04},
                                                  {Bell, "C6 E6 G6", 1.6, 0.03, 0.38}})},
      {"popup", Play({0.3, 0.22f, 0.15f}, {{Pop, "C5 G5", 0.15, 0.06}})},
      {"light_bulb_enter", Play({0.3, 0.1f, 0.2f}, {{Pop, "C6", 0.09}, {Bell, "C6", 0.28, 0, 0.02, 0.5f}})},
      {"house_appear", Play({1.1, 0.4f, 0.25f}, {{Pop, "C4", 0.25},
                                                 {Mallet, "G4 C5 D5", 0.45, 0.08, 0.06, 0.7f},
                                                 {Bell, "G5", 0.8, 0, 0.3, 0.6f}})},
      {"house_success", Play({2.6, 0.46f, 0.45f}, {{Bell, "C5 E5 G5 C6", 1.6, 0.1},
                                                   {Pad, "C4 G4 E5", 1.1, 0, 0.1, 0.22f},
                                                   {Bell, "G5 C6 E6", 2, 0.025, 0.5, 0.7f}})},
      {"spin", Play({0.1, 0.24f}, {{Mallet, "A5", 0.09}, {Mallet, "D5", 0.05}})},
      {"spin_finish", Play({2, 0.46f, 0.4f}, {{Mallet, "G4 C5 E5", 0.4, 0.09},
                                              {Harp, "C3 G3 E4", 1.6, 0.015, 0.3, 0.5f},
                                              {Bell, "E5 G5 C6", 1.6, 0.015, 0.3, 0.7f},
                                              {Bell, "E6 G6 A6 C7", 0.7, 0.07, 0.55, 0.25f}})},
  };
}

}  // namespace tools::sounds
