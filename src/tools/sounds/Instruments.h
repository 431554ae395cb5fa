#pragma once

#include <string_view>
#include <vector>

#include "tools/sounds/Track.h"

namespace tools::sounds {

/// The frequency of a note such as "A4". Everything is in C major, so there are no sharps or flats.
double Pitch(std::string_view note);
/// Of notes separated by spaces. A rest, "-", is 0.
std::vector<double> Pitches(std::string_view notes);

/// Glassy, like a music box. `ring` is the seconds it takes to die away.
Samples Bell(double pitch, double ring);
/// Round and wooden, like a marimba.
Samples Mallet(double pitch, double ring);
/// A soft plucked string.
Samples Harp(double pitch, double ring);
/// Swells, holds for `seconds` and melts away.
Samples Pad(double pitch, double seconds);
/// A drop of water, sliding from one pitch to another.
Samples Bubble(double from, double to, double seconds);

}  // namespace tools::sounds
