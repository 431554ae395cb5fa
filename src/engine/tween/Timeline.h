#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// The steps of one tween and how far it has got. `Tween` builds it.
class Timeline {
public:
  using Track = std::function<void(float)>;

  struct Step {
    float End() const { return start + duration; }

    Lifetime subject;
    float start = 0;
    float duration = 0;
    std::function<float(float)> ease;
    std::function<Track()> begin;  ///< Notes where things stand, when the step's turn first comes.
    Track track;
    bool done = false;  ///< In this pass.
  };

  bool Running() const { return !ended && target.Alive(); }
  float Length() const;
  void Advance(float seconds);
  /// Runs to the end at once; an endless one just ends.
  void Complete();

  Lifetime target;
  std::vector<Step> steps;
  std::string id;
  int passes = 1;  ///< Negative for no end.
  bool yoyo = false;
  bool unscaled = false;
  bool ended = false;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

private:
  void ShowPass(float elapsedInPass, float length);
  void Show(Step& step, float share);

  int pass = 0;
  float elapsed = 0;  ///< In this pass.
};

}  // namespace engine
