#pragma once

#include <functional>

/// Where every save point of the game ends, whatever it wrote on the way: each file whose contents changed
/// since it was last written is written, and each of the others costs a digest. So no file can tell of a
/// spend while another has yet to hear what it bought.
class SavePoint {
public:
  /// What writes the files. The city registers its save, which writes every file of the game; without one the
  /// player's profile is written (`Pellum::Settings::SaveCommonData`). From then on a save of the preferences
  /// alone, such as the telemetry's or the consent's, is a save point too.
  static void SetWriter(std::function<void()> writer);
  /// A failure is logged; it never stops the caller.
  static void Reached();

  /// For as long as it lives, the game's files are being written together, and a save of the preferences
  /// made meanwhile is part of that.
  class Writing {
  public:
    Writing() { ++writing; }
    ~Writing() { --writing; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
  };

private:
  static inline int writing = 0;
};
