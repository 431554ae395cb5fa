#pragma once

/// Plays the game's music and sound effects.
// Incomplete: silent, and knows only the sounds of buttons and popups.
class SoundManager {
public:
  static SoundManager& Instance() {
    static SoundManager instance;
    return instance;
  }

  void PlayButtonSound() {}
  void PlayPopupSound() {}
};
