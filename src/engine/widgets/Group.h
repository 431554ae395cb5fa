#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Fades or disarms its object and everything below it.
class Group : public Widget {
public:
  static void Register(Registry& types);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  /// When not, the widgets still stop the pointer but do not answer it.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// When not, the pointer passes through.
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

/// Hides what its children show outside its frame.
class Clip : public Widget {
public:
  static void Register(Registry& types);
};

}  // namespace engine
