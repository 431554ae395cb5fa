/*
 * Switches between two statues whenever it is handed a parameter.
 */
#include "city/props/Monument.h"

#include "economy/formulas/IParameter.h"
#include "engine/reflection/Registry.h"

void Monument::Register(engine::Registry& types) {
  types.Class<Monument, engine::Component>("Monument")
      .Field("x2", &Monument::x2)
      .Field("x12", &Monument::x12)
      .Method("OnParameterChanged", &Monument::OnParameterChanged);
}

void Monument::OnParameterChanged(IParameter& parameter) {
  const bool doubled = parameter.Value() >= 2;
  x2->SetActive(doubled);
  // At most one statue shows: a value of 2 or more shows x2, 1.5 shows x12, and 1 or less hides
  // both.
  x12->SetActive(!doubled && parameter.Value() > 1);
}
