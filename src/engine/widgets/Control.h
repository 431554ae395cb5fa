/*
 * Holds the one flag that decides whether a control works: it is the answer to `AnswersTaps`, and
 * `Dropdown` asks it before opening.
 */
#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget that the player works.
class Control : public Widget, public IPointerHandler {
public:
  static void Register(Registry& types);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool AnswersTaps() const override { return interactable; }

private:
  bool interactable = true;
};

}  // namespace engine
