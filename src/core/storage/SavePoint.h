#pragma once

#include <functional>

/// Where every save point of the game ends, whatever it wrote on the way: each file whose contents changed
/// since it was last written is written, and each of the others costs a digest. So no file can tell of a
/// spend while another has yet to hear what it bought.
class SavePoint {
public:
  /// What writes the files. The city registers its save, which writes every file of the game; without one the
  /// player's profile is written (`Pellum::Settings::SaveCommonData`).
  static void SetWriter(std::function<void()> writer);
  /// A failure is logged; it never stops the caller.
  static void Reached();
};
